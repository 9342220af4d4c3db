#include "text/numbers.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <system_error>

#include "text/chars.h"

namespace zorvan::text {
namespace {

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// Restores the floating-point status flags on scope exit, so that parsing or
// formatting never leaves an overflow or invalid flag for the recalculation's
// fault check to find.
class FpFlagsGuard {
 public:
  FpFlagsGuard() noexcept : saved_(std::fetestexcept(FE_ALL_EXCEPT)) {}
  // Clears only what was raised in between; restoring the whole state on
  // every call costs more than the formatting itself.
  ~FpFlagsGuard() {
    const int raised = std::fetestexcept(FE_ALL_EXCEPT) & ~saved_;
    if (raised) std::feclearexcept(raised);
  }
  FpFlagsGuard(const FpFlagsGuard&) = delete;
  FpFlagsGuard& operator=(const FpFlagsGuard&) = delete;

 private:
  int saved_;
};

// `value` as printf's "%.<precision>e" or "%.<precision>f" writes it in
// the "C" locale. printf's decimal point follows LC_NUMERIC, which a GUI
// toolkit sets from the user's environment when it starts (a comma there, a
// two-byte separator in some locales); std::to_chars reads no locale.
std::string CLocaleText(double value, std::chars_format format, int precision) {
  if (precision < 0) precision = 6;  // as printf takes a negative precision
  char buf[384];
  auto r = std::to_chars(buf, buf + sizeof buf, value, format, precision);
  if (r.ec == std::errc()) return std::string(buf, r.ptr);
  // Only a fixed-point text of a huge value with many decimals is longer:
  // a sign, 309 digits, the point and the decimals.
  std::string text(static_cast<std::size_t>(precision) + 320, '\0');
  r = std::to_chars(text.data(), text.data() + text.size(), value, format, precision);
  text.resize(static_cast<std::size_t>(r.ptr - text.data()));
  return text;
}

void UseSeparator(std::string& s, char separator) {
  for (char& c : s)
    if (c == '.') c = separator;
}

}  // namespace

int ParseNumber(std::string_view text, double& value) {
  value = 0;
  // No number is longer than this; a longer text is refused at once, which
  // also keeps every error position within an int.
  constexpr std::size_t kMaxNumber = 1 << 20;
  const std::string_view t = Trim(text);
  if (t.size() > kMaxNumber) return kMaxNumber + 1;
  const std::size_t n = t.size();
  auto at = [&](std::size_t i) { return t[i] == ',' ? '.' : t[i]; };

  std::size_t i = 0;
  const bool negative = n > 0 && at(0) == '-';
  if (n > 0 && (at(0) == '+' || at(0) == '-')) ++i;
  const std::size_t int_begin = i;
  while (i < n && IsDigit(at(i))) ++i;
  const std::size_t int_end = i;
  bool point = false;
  std::size_t frac_begin = i, frac_end = i;
  if (i < n && at(i) == '.') {
    point = true;
    frac_begin = ++i;
    while (i < n && IsDigit(at(i))) ++i;
    frac_end = i;
  }
  if (int_begin == int_end && !point) return static_cast<int>(i) + 1;  // no digits at all
  long long exponent = 0;
  if (i < n && (at(i) == 'e' || at(i) == 'E')) {
    ++i;
    bool exp_negative = false;
    if (i < n && (at(i) == '+' || at(i) == '-')) exp_negative = at(i++) == '-';
    const std::size_t exp_begin = i;
    while (i < n && IsDigit(at(i))) {
      if (exponent < 100000) exponent = exponent * 10 + (at(i) - '0');
      ++i;
    }
    if (i == exp_begin) return static_cast<int>(i) + 1;
    if (exp_negative) exponent = -exponent;
  }
  if (i != n) return static_cast<int>(i) + 1;

  // Normalised form for from_chars: [-]int.fracEexp with both parts present.
  std::string norm;
  if (negative) norm += '-';
  norm.append(int_begin == int_end ? std::string_view("0") : t.substr(int_begin, int_end - int_begin));
  norm += '.';
  norm.append(frac_begin == frac_end ? std::string_view("0") : t.substr(frac_begin, frac_end - frac_begin));
  norm += 'e';
  norm += std::to_string(exponent);

  FpFlagsGuard guard;
  double v = 0;
  const auto r = std::from_chars(norm.data(), norm.data() + norm.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // Out of range is either overflow (not a number) or underflow (zero):
    // decide from the decimal magnitude of the first significant digit.
    const std::string_view digits_int = t.substr(int_begin, int_end - int_begin);
    const std::string_view digits_frac = t.substr(frac_begin, frac_end - frac_begin);
    long long magnitude = 0;
    const std::size_t nz = digits_int.find_first_not_of('0');
    if (nz != std::string_view::npos) {
      magnitude = exponent + static_cast<long long>(digits_int.size() - nz) - 1;
    } else {
      const std::size_t fz = digits_frac.find_first_not_of('0');
      if (fz == std::string_view::npos) return 0;  // all zeros
      magnitude = exponent - static_cast<long long>(fz) - 1;
    }
    if (magnitude > 0) return static_cast<int>(n);
    value = negative ? -0.0 : 0.0;
    return 0;
  }
  if (r.ec != std::errc() || r.ptr != norm.data() + norm.size()) return 1;
  value = v;
  return 0;
}

std::string FloatToStr(double value, char sep) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == 0) return "0";
  FpFlagsGuard guard;
  // d.dddddddddddddde[+-]xx: the 15 significant digits and the exponent.
  const std::string scientific = FormatScientificPoint(std::fabs(value), 14);
  std::string digits;
  digits += scientific[0];
  digits.append(scientific, 2, 14);
  const int exp10 = std::atoi(scientific.c_str() + 17);  // value = d.ddd * 10^exp10
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  const int e = exp10 + 1;  // digits before the decimal point
  std::string out = value < 0 ? "-" : "";
  if (e > 15 || e < -3) {
    out += digits[0];
    if (digits.size() > 1) {
      out += sep;
      out.append(digits, 1);
    }
    out += 'E';
    out += std::to_string(exp10);
  } else if (e <= 0) {
    out += '0';
    out += sep;
    out.append(static_cast<std::size_t>(-e), '0');
    out += digits;
  } else {
    const auto whole = static_cast<std::size_t>(e);
    if (digits.size() <= whole) {
      out += digits;
      out.append(whole - digits.size(), '0');
    } else {
      out.append(digits, 0, whole);
      out += sep;
      out.append(digits, whole);
    }
  }
  return out;
}

std::string FormatFixedPoint(double value, int decimals) {
  FpFlagsGuard guard;
  std::string out = CLocaleText(value, std::chars_format::fixed, decimals);
  // A negative value that rounds to zero shows no sign.
  if (out[0] == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
  return out;
}

std::string FormatScientificPoint(double value, int decimals) {
  FpFlagsGuard guard;
  return CLocaleText(value, std::chars_format::scientific, decimals);
}

std::string FormatFixed(double value, int decimals, char separator) {
  std::string out = FormatFixedPoint(value, decimals);
  UseSeparator(out, separator);
  return out;
}

std::string HexText(unsigned value, int digits) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*X", digits < 0 ? 0 : (digits > 16 ? 16 : digits), value);
  return buf;
}

}  // namespace zorvan::text
