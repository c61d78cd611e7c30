#include "notices.h"

namespace rx57 {

Notice MissingInputNotice()
{
    return {NoticeKind::MissingInput, "Nejsou vyplněny všechny vstupní hodnoty!"};
}

Notice InvalidInputNotice()
{
    return {NoticeKind::InvalidInput, "Chyba v zadání vstupních hodnot!"};
}

Notice FrequencyOrderNotice(std::string_view captionSeries, std::string_view caption20p,
                            std::string_view caption30p)
{
    const auto expectation = [](std::string_view number, std::string_view caption,
                                std::string_view rank) {
        std::string line(number);
        line += ". Hodnota \"";
        line += caption;
        line += "\" má být ";
        line += rank;
        line += '.';
        return line;
    };
    std::string text = "Upozornění!";
    for (const std::string& line :
         {std::string("Vstupní hodnoty frekvencí pravděpodobně nejsou zadány správně!"),
          std::string(), std::string("Očekávané hodnoty:"),
          expectation("1", captionSeries, "nejnižší"), expectation("2", caption20p, "nejvyšší"),
          expectation("3", caption30p, "střední")}) {
        text += kMessageLineBreak;
        text += line;
    }
    return {NoticeKind::FrequencyOrder, std::move(text)};
}

}  // namespace rx57
