#include "response_types.h"

#include <array>

namespace rx57::synthesis {

namespace {

constexpr std::array kResponseTypes{
    ResponseTypeInfo{ResponseType::Chebyshev, "chebyshev", "Čebyšev", "strmé boky za cenu zvlnění v propustném pásmu"},
    ResponseTypeInfo{ResponseType::Butterworth, "butterworth", "Butterworth", "nejplošší propustné pásmo bez zvlnění"},
    ResponseTypeInfo{ResponseType::Bessel, "bessel", "Bessel", "nejrovnější skupinové zpoždění, pozvolné boky"},
    ResponseTypeInfo{ResponseType::Tables, "tables", "tabulky RX57", "návrh hlavního okna opravený na C0 a Q krystalu"},
    ResponseTypeInfo{ResponseType::Cohn, "cohn", "Cohn", "jedna hodnota kondenzátorů, bez sériových kondenzátorů"},
    ResponseTypeInfo{ResponseType::Qer, "qer", "QER",
                     "jedna hodnota vnitřních kondenzátorů, menší zvlnění než Cohn"},
    ResponseTypeInfo{ResponseType::Gaussian, "gaussian", "Gauss", "málo zvonění pro CW, oblé boky"},
    ResponseTypeInfo{ResponseType::Gaussian6, "gaussian-6db", "Gauss do 6 dB",
                     "málo zvonění pro CW, pod -6 dB strmější boky"},
    ResponseTypeInfo{ResponseType::Gaussian12, "gaussian-12db", "Gauss do 12 dB",
                     "málo zvonění pro CW, pod -12 dB strmější boky"},
    ResponseTypeInfo{ResponseType::LinearPhase005, "linear-phase-0.05", "lineární fáze 0.05°",
                     "rovné zpoždění pro data, chyba fáze do 0.05°"},
    ResponseTypeInfo{ResponseType::LinearPhase05, "linear-phase-0.5", "lineární fáze 0.5°",
                     "rovné zpoždění pro data, chyba fáze do 0.5°, strmější boky"},
};

}  // namespace

std::span<const ResponseTypeInfo> ResponseTypes() { return kResponseTypes; }

const ResponseTypeInfo& InfoOf(ResponseType type)
{
    for (const ResponseTypeInfo& info : kResponseTypes)
        if (info.type == type)
            return info;
    return kResponseTypes.front();
}

std::optional<ResponseType> ResponseTypeNamed(std::string_view name)
{
    for (const ResponseTypeInfo& info : kResponseTypes)
        if (info.name == name)
            return info.type;
    return std::nullopt;
}

}  // namespace rx57::synthesis
