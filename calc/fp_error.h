// The three arithmetic errors that end a calculation run, and the texts the
// user sees for them.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace rx57 {

enum class FpError { DivisionByZero, InvalidOperation, Overflow };

// The error's own text, without the full stop that the error box adds.
std::string_view FpErrorText(FpError error);

// The rule of the application's error box: a "." is added when the message's
// last character sorts after "." (so "!" or "." at the end get none).
std::string WithFullStop(std::string_view message);

// Thrown by the checked arithmetic helpers and caught only by the calculation
// run, which turns it into data: an arithmetic error ends the run at once,
// from however deep in the design or rounding code it arises.
class FpFault : public std::exception {
public:
    explicit FpFault(FpError error) : error_(error) {}
    FpError error() const { return error_; }
    const char* what() const noexcept override { return FpErrorText(error_).data(); }

private:
    FpError error_;
};

}  // namespace rx57
