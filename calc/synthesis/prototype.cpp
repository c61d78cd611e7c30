#include "prototype.h"

#include <cmath>
#include <numbers>

namespace rx57::synthesis {

std::vector<double> ButterworthPrototype(int n)
{
    std::vector<double> g(static_cast<std::size_t>(n) + 2, 1.0);
    for (int k = 1; k <= n; ++k)
        g[static_cast<std::size_t>(k)] = 2 * std::sin((2 * k - 1) * std::numbers::pi / (2 * n));
    return g;
}

std::vector<double> CohnPrototype(int n) { return std::vector<double>(static_cast<std::size_t>(n) + 2, 1.0); }

std::vector<double> ChebyshevPrototype(int n, double rippleDb)
{
    const double pi = std::numbers::pi;
    const double beta = std::log(1 / std::tanh(rippleDb / (40 / std::numbers::ln10)));
    const double gamma = std::sinh(beta / (2 * n));
    const auto a = [&](int k) { return std::sin((2 * k - 1) * pi / (2 * n)); };
    const auto b = [&](int k) { return gamma * gamma + std::pow(std::sin(k * pi / n), 2); };
    std::vector<double> g(static_cast<std::size_t>(n) + 2, 1.0);
    g[1] = 2 * a(1) / gamma;
    for (int k = 2; k <= n; ++k)
        g[static_cast<std::size_t>(k)] = 4 * a(k - 1) * a(k) / (b(k - 1) * g[static_cast<std::size_t>(k - 1)]);
    if (n % 2 == 0)
        g[static_cast<std::size_t>(n) + 1] = std::pow(1 / std::tanh(beta / 4), 2);
    return g;
}

}  // namespace rx57::synthesis
