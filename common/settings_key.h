#pragma once
// One key of the settings store with everything its readers and writers must agree on: its
// section, its name, the text a reader passes for a missing key, and its value form, which turns
// the stored text into a value and a value into the text to store. Reading and writing through a
// Key keeps every program on the same definition.
#include <optional>
#include <string>
#include <string_view>

#include "common/colour.h"
#include "common/settings_store.h"

namespace norvella {

// A Yes/No key as read: exactly "Yes", exactly "No", or any other text ("yes", the empty text).
// Readers of one key may test it differently, so the test is the reader's: OnOnlyIfYes or
// OffOnlyIfNo.
enum class YesNoSetting { Yes, No, Other };
constexpr bool OnOnlyIfYes(YesNoSetting value) { return value == YesNoSetting::Yes; }
constexpr bool OffOnlyIfNo(YesNoSetting value) { return value != YesNoSetting::No; }
constexpr YesNoSetting YesNoOf(bool on) { return on ? YesNoSetting::Yes : YesNoSetting::No; }

// Value forms. Each has a Value, Parse(text, fallback), which reads a stored text (`fallback` is
// the key's default text, for forms that fall back on it when the text does not read), and
// Format(value), the text to store, or nothing when the value is one the suite never writes
// (writing it leaves the key as it is). A form may set kRemoveWhenUnset: then writing a value
// without text removes the key.
namespace form {

// "Yes" and "No", compared exactly.
struct YesNo {
  using Value = YesNoSetting;
  static Value Parse(std::u16string_view text, std::u16string_view fallback);
  static std::optional<std::u16string> Format(Value value);
};

// 1/0 keys read as a number: on when it is 1 ("Front", "FormMove", "FormSize").
struct OneIsOn {
  using Value = bool;
  static Value Parse(std::u16string_view text, std::u16string_view fallback);
  static std::optional<std::u16string> Format(Value value);
};

// 1/0 keys read as a number: on when it is not 0 ("FontBold", "FontItalic", "UnderLine").
struct NotZeroIsOn {
  using Value = bool;
  static Value Parse(std::u16string_view text, std::u16string_view fallback);
  static std::optional<std::u16string> Format(Value value);
};

// A decimal number: the number at the start of the text, 0 when there is none.
struct Number {
  using Value = double;
  static Value Parse(std::u16string_view text, std::u16string_view fallback);
  static std::optional<std::u16string> Format(Value value);
};

// A Number of twips, as a whole number.
struct Twips {
  using Value = int;
  static Value Parse(std::u16string_view text, std::u16string_view fallback);
  static std::optional<std::u16string> Format(Value value);
};

// The decimal form of 0x00BBGGRR; a text that is no 24-bit colour reads as the key's default.
struct ColourNumber {
  using Value = Colour;
  static Value Parse(std::u16string_view text, std::u16string_view fallback);
  static std::optional<std::u16string> Format(Value value);
};

// Free text, stored unchanged.
struct Text {
  using Value = std::u16string;
  static Value Parse(std::u16string_view text, std::u16string_view fallback);
  static std::optional<std::u16string> Format(const Value& value);
};

template <typename Form>
concept RemovesWhenUnset = requires {
  requires Form::kRemoveWhenUnset;
};

}  // namespace form

template <typename Form>
struct Key {
  std::u16string_view section;
  std::u16string_view name;      // as written
  std::u16string_view fallback;  // what a reader passes for a missing key; empty for "no default"
  // The spelling a reader asks for, when it is not `name`. The store ignores letter case, so
  // both reach the same value.
  std::u16string_view read_name = {};

  constexpr std::u16string_view ReadName() const { return read_name.empty() ? name : read_name; }
};

template <typename Form>
typename Form::Value ReadKey(const SettingsStore& store, const Key<Form>& key,
                             std::u16string_view fallback) {
  return Form::Parse(store.ReadSetting(key.section, key.ReadName(), fallback), key.fallback);
}

// The key with its own default.
template <typename Form>
typename Form::Value ReadKey(const SettingsStore& store, const Key<Form>& key) {
  return ReadKey(store, key, key.fallback);
}

// Writes the value's text; a value without one is removed (forms that say so) or left alone.
// Returns false when the store refused.
template <typename Form>
bool WriteKey(SettingsStore& store, const Key<Form>& key, const typename Form::Value& value) {
  const std::optional<std::u16string> text = Form::Format(value);
  if (text) return store.WriteSetting(key.section, key.name, *text);
  if constexpr (form::RemovesWhenUnset<Form>) return store.RemoveSetting(key.section, key.name);
  return true;
}

}  // namespace norvella
