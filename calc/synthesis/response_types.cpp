#include "response_types.h"

#include <array>

#include "calc/texts.h"

namespace rx57::synthesis {

namespace {

constexpr std::array kResponseTypes{
    ResponseTypeInfo{ResponseType::Chebyshev, "chebyshev", RX57_TEXT("ResponseTypes", "Čebyšev"),
                     RX57_TEXT("ResponseTypes", "strmé boky za cenu zvlnění v propustném pásmu")},
    ResponseTypeInfo{ResponseType::Butterworth, "butterworth", RX57_TEXT("ResponseTypes", "Butterworth"),
                     RX57_TEXT("ResponseTypes", "nejplošší propustné pásmo bez zvlnění")},
    ResponseTypeInfo{ResponseType::Bessel, "bessel", RX57_TEXT("ResponseTypes", "Bessel"),
                     RX57_TEXT("ResponseTypes", "nejrovnější skupinové zpoždění, pozvolné boky")},
    ResponseTypeInfo{ResponseType::Tables, "tables", RX57_TEXT("ResponseTypes", "tabulky RX57"),
                     RX57_TEXT("ResponseTypes", "návrh hlavního okna opravený na C0 a Q krystalu")},
    ResponseTypeInfo{ResponseType::Cohn, "cohn", RX57_TEXT("ResponseTypes", "Cohn"),
                     RX57_TEXT("ResponseTypes", "jedna hodnota kondenzátorů, bez sériových kondenzátorů")},
    ResponseTypeInfo{ResponseType::Qer, "qer", RX57_TEXT("ResponseTypes", "QER"),
                     RX57_TEXT("ResponseTypes", "jedna hodnota vnitřních kondenzátorů, menší zvlnění než Cohn")},
    ResponseTypeInfo{ResponseType::Gaussian, "gaussian", RX57_TEXT("ResponseTypes", "Gauss"),
                     RX57_TEXT("ResponseTypes", "málo zvonění pro CW, oblé boky")},
    ResponseTypeInfo{ResponseType::Gaussian6, "gaussian-6db", RX57_TEXT("ResponseTypes", "Gauss do 6 dB"),
                     RX57_TEXT("ResponseTypes", "málo zvonění pro CW, pod -6 dB strmější boky")},
    ResponseTypeInfo{ResponseType::Gaussian12, "gaussian-12db", RX57_TEXT("ResponseTypes", "Gauss do 12 dB"),
                     RX57_TEXT("ResponseTypes", "málo zvonění pro CW, pod -12 dB strmější boky")},
    ResponseTypeInfo{ResponseType::LinearPhase005, "linear-phase-0.05", RX57_TEXT("ResponseTypes", "lineární fáze 0.05°"),
                     RX57_TEXT("ResponseTypes", "rovné zpoždění pro data, chyba fáze do 0.05°")},
    ResponseTypeInfo{ResponseType::LinearPhase05, "linear-phase-0.5", RX57_TEXT("ResponseTypes", "lineární fáze 0.5°"),
                     RX57_TEXT("ResponseTypes", "rovné zpoždění pro data, chyba fáze do 0.5°, strmější boky")},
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

std::string LabelOf(const ResponseTypeInfo& info) { return Tr("ResponseTypes", info.label.data()); }

std::string PurposeOf(const ResponseTypeInfo& info) { return Tr("ResponseTypes", info.purpose.data()); }

std::optional<ResponseType> ResponseTypeNamed(std::string_view name)
{
    for (const ResponseTypeInfo& info : kResponseTypes)
        if (info.name == name)
            return info.type;
    return std::nullopt;
}

}  // namespace rx57::synthesis
