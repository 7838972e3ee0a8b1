// runtime/numbers/parse_store.hpp: the number reader's value and its storing by type. Doubles
// and extended values are rounded in integer arithmetic (parse_round.hpp); floats and the integer
// types of values with a fraction go through the x87 in a scope of its own rounding mode.
#pragma once
#include <cstdint>
#include <cstring>

#include "runtime/numbers/format.hpp"
#include "runtime/numbers/parse.hpp"
#include "runtime/numbers/parse_round.hpp"

namespace corvalite::parse {

constexpr uintptr_t kFirstAddress = 128;  // codes below it are no addresses
constexpr uintptr_t kRegisterBase = 20;   // destination 20 + k names register k
constexpr uintptr_t kRegisterCount = 8;

// The value as read, in the cheapest form that holds what the x87 would hold.
struct Value {
    enum Form { kWhole, kScaled } form = kWhole;
    bool negative = false;
    uint64_t magnitude = 0;  // kWhole
    Unrounded scaled{};      // kScaled: rounded down as the x87 would have it
};

// Built from the bits, never converted on the x87: a 64-bit magnitude from 2^63 up would be loaded
// as a negative integer and raised by 2^64 in the caller's precision and rounding.
inline long double ToExtended(const Value& v) {
    if (v.form == Value::kScaled) return parse::ToExtended(v.scaled, v.negative);
    if (v.magnitude == 0) return v.negative ? -0.0L : 0.0L;
    return parse::ToExtended(Normalized(v.magnitude), v.negative);
}

// The conversions left to the x87, each in a scope of its own rounding mode: a value with a
// fraction to an integer or a float, and a double outside the double's normal range.
int64_t X87Floor(long double x);
// Rounds to nearest with ties toward minus infinity: the floor after adding just under a half.
int64_t X87RoundHalfDown(long double x);
float X87Float(long double x);
double X87Double(long double x);

// The whole number as a signed 64-bit value, when it is one.
inline bool FitsInt64(const Value& v, int64_t& out) {
    if (v.form != Value::kWhole) return false;
    if (v.negative) {
        if (v.magnitude > uint64_t{1} << 63) return false;
        out = static_cast<int64_t>(0 - v.magnitude);
    } else {
        if (v.magnitude > static_cast<uint64_t>(INT64_MAX)) return false;
        out = static_cast<int64_t>(v.magnitude);
    }
    return true;
}

inline int64_t FloorInt64(const Value& v) {
    int64_t whole;
    return FitsInt64(v, whole) ? whole : X87Floor(ToExtended(v));
}

inline double ToDoubleDown(const Value& v) {
    double d;
    if (v.form == Value::kScaled) {
        if (parse::ToDoubleDown(v.scaled, v.negative, d)) return d;
    } else {
        if (v.magnitude < uint64_t{1} << 53) {
            d = static_cast<double>(v.magnitude);
            return v.negative ? -d : d;
        }
        if (parse::ToDoubleDown(Normalized(v.magnitude), v.negative, d)) return d;
    }
    return X87Double(ToExtended(v));
}

template <class T>
inline void Put(uintptr_t destination, const T& value, size_t size = sizeof(T)) {
    std::memcpy(reinterpret_cast<void*>(destination), &value, size);
}

inline bool DestinationFits(uintptr_t destination, int32_t type) {
    constexpr uint32_t kAddressTypes =
        1u << kNumFloat | 1u << kNumDouble | 1u << kNumExtended | 1u << kNumInt64;
    constexpr uint32_t kRegisterTypes =
        1u << kNumRegisterDouble | 1u << kNumRegisterInt64 | 1u << kNumRegisterInt64b;
    if (static_cast<uint32_t>(type) > 7) return false;
    const uint32_t bit = 1u << type;
    if (bit & kAddressTypes) return destination >= kFirstAddress;
    if (bit & kRegisterTypes) return destination - kRegisterBase < kRegisterCount;
    return true;  // type 0 has no destination
}

// Stores the value by type; returns the first result.
[[gnu::always_inline]] inline int32_t Store(const Value& v, uintptr_t destination, int32_t type) {
    switch (type) {
        case kNumInt32: {
            int64_t whole;
            if (!FitsInt64(v, whole)) whole = X87RoundHalfDown(ToExtended(v));
            return static_cast<int32_t>(static_cast<uint32_t>(whole));
        }
        case kNumFloat: {
            float f;
            if (v.form == Value::kWhole && v.magnitude < uint64_t{1} << 24) {
                f = static_cast<float>(v.magnitude);
                if (v.negative) f = -f;
            } else {
                f = X87Float(ToExtended(v));
            }
            Put(destination, f);
            return 0;
        }
        case kNumDouble:
            Put(destination, ToDoubleDown(v));
            return 0;
        case kNumExtended:
            Put(destination, ToExtended(v), 10);  // the 80 bits, not the padding after them
            return 0;
        case kNumInt64:
            Put(destination, FloorInt64(v));
            return 0;
        case kNumRegisterDouble: {
            const double d = ToDoubleDown(v);
            uint64_t bits;
            std::memcpy(&bits, &d, sizeof bits);
            SseRegisters[destination - kRegisterBase] = bits;
            return 0;
        }
        default:  // the two integer register types
            SseRegisters[destination - kRegisterBase] = static_cast<uint64_t>(FloorInt64(v));
            return 0;
    }
}

}  // namespace corvalite::parse
