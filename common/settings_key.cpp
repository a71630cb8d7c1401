#include "common/settings_key.h"

#include "common/settings_values.h"

namespace norvella::form {

YesNo::Value YesNo::Parse(std::u16string_view text, std::u16string_view) {
  if (text == kYes) return YesNoSetting::Yes;
  if (text == kNo) return YesNoSetting::No;
  return YesNoSetting::Other;
}

std::optional<std::u16string> YesNo::Format(Value value) {
  if (value == YesNoSetting::Other) return std::nullopt;
  return std::u16string(norvella::YesNo(value == YesNoSetting::Yes));
}

OneIsOn::Value OneIsOn::Parse(std::u16string_view text, std::u16string_view) { return IsOne(text); }

std::optional<std::u16string> OneIsOn::Format(Value value) {
  return std::u16string(OneZero(value));
}

NotZeroIsOn::Value NotZeroIsOn::Parse(std::u16string_view text, std::u16string_view) {
  return IsNotZero(text);
}

std::optional<std::u16string> NotZeroIsOn::Format(Value value) {
  return std::u16string(OneZero(value));
}

Number::Value Number::Parse(std::u16string_view text, std::u16string_view) {
  return NumberValue(text);
}

std::optional<std::u16string> Number::Format(Value value) { return FormatNumber(value); }

Twips::Value Twips::Parse(std::u16string_view text, std::u16string_view) {
  return TwipsValue(text);
}

std::optional<std::u16string> Twips::Format(Value value) { return FormatInteger(value); }

ColourNumber::Value ColourNumber::Parse(std::u16string_view text, std::u16string_view fallback) {
  return ColourValue(text, ColourValue(fallback, Colour{0}));
}

std::optional<std::u16string> ColourNumber::Format(Value value) { return FormatInteger(value.bgr); }

Text::Value Text::Parse(std::u16string_view text, std::u16string_view) {
  return std::u16string(text);
}

std::optional<std::u16string> Text::Format(const Value& value) { return value; }

}  // namespace norvella::form
