#include "fp_error.h"

namespace rx57 {

std::string_view FpErrorText(FpError error)
{
    switch (error) {
    case FpError::DivisionByZero:
        return "Floating point division by zero";
    case FpError::InvalidOperation:
        return "Invalid floating point operation";
    case FpError::Overflow:
        return "Floating point overflow";
    }
    return "Invalid floating point operation";
}

std::string WithFullStop(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

}  // namespace rx57
