// runtime/numbers/parse_store.cpp: the number reader's conversions left to the x87.
#include "runtime/numbers/parse_store.hpp"

#include "runtime/numbers/powers.hpp"
#include "runtime/numbers/x87_mode.hpp"

namespace corvalite::parse {

namespace {

// 0.5 - 2^-65: added before the floor so that halves go down, and everything above them up.
constexpr long double kRoundingConstant = 0x1.fffffffffffffffep-2L;

}  // namespace

int64_t X87Floor(long double x) {
    X87Mode mode;
    return x87::ToInt64(x);
}

int64_t X87RoundHalfDown(long double x) {
    X87Mode mode;
    return x87::ToInt64(x87::Add(x, kRoundingConstant));
}

float X87Float(long double x) {
    X87Mode mode;
    return x87::ToFloat(x);
}

double X87Double(long double x) {
    X87Mode mode;
    return x87::ToDouble(x);
}

}  // namespace corvalite::parse
