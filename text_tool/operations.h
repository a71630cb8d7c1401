#pragma once
// Scrivlet's batch operations over the editor text. Each takes what its panel holds and the
// editor text, checks its inputs in a fixed order and hands back what the window applies: the
// undo snapshot it took, the editor's new text, and the two status texts. Lengths and positions
// count UTF-16 code units; a line break is CR LF, two units. Every operation is linear in the
// length of its input and its result.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace norvella {
class GuidSource;
class NarrowCodec;
class RandomSource;
}  // namespace norvella

namespace norvella::text_tool {

// The longest text an operation produces. A result beyond it (a few bytes of input can ask for
// billions of characters) is refused with text::kResultTooLong before anything changes.
inline constexpr std::size_t kMaxResultLength = std::size_t{1} << 23;

struct Outcome {
  std::optional<std::u16string> snapshot;      // the new undo text, when the operation took one
  std::optional<std::u16string> text;          // the editor's new text, when the operation wrote it
  std::optional<std::u16string_view> itip;     // the status line's `MessageField`
  std::optional<std::u16string_view> lastact;  // and its `LastAction`
};

// The delete panel (`code1`).
enum class DeleteType { None, Chinese, Digits, Upper, Lower };  // the entries of its list
enum class DeleteDirection {
  None,
  FromLeft,
  FromRight,
  FromTop,
  FromBottom
};  // the entries of its list
struct DeleteRequest {
  DeleteType type = DeleteType::None;
  DeleteDirection direction = DeleteDirection::None;
  std::u16string_view count = u"1";  // `DeleteCount`
  std::u16string_view text;          // `DeleteText`
};
// `codec` decides what the Chinese-character pass keeps: a character that the narrow code page
// encodes alone as one byte other than 0.
Outcome DeleteChars(const DeleteRequest& request, std::u16string_view editor,
                    const NarrowCodec& codec);

// The convert panel (`code2`).
enum class ConvertType { None, Digits, Upper, Lower };  // the entries of its list
struct ConvertRequest {
  ConvertType type = ConvertType::None;
  std::u16string_view from;  // `ConvertFrom`
  std::u16string_view to;    // `ConvertTo`
  bool line_break = false;   // `ConvertToLineBreak`
};
Outcome ConvertChars(const ConvertRequest& request, std::u16string_view editor);

// The insert panel (`code7`).
struct InsertRequest {
  std::u16string_view count = u"1";  // `InsertCount`
  std::u16string_view input;         // `InsertInput`
  std::u16string_view insertion;     // `InsertText`
  bool line_break = false;           // `InsertLineBreak`
};
Outcome InsertChars(const InsertRequest& request, std::u16string_view editor);
// `insertevery`: `insertion` after every full block of `block` units of `input`; the shorter rest
// follows without it. `block` is at least 1.
std::u16string InsertEvery(std::u16string_view input, std::u16string_view insertion,
                           std::size_t block);

// The random arrangement panel: the repeat procedure with its `rndchgtxt` passes.
struct ArrangeRequest {
  std::u16string_view count = u"1";  // `ArrangeCount`
  std::u16string_view input;         // `ArrangeInput`
};
Outcome ArrangeChars(const ArrangeRequest& request, std::u16string_view editor,
                     RandomSource& random);
// One arrangement of the units of `input` (at least three).
std::u16string RandomArrangement(std::u16string_view input, RandomSource& random);

// The generate panel (`code3`, `code31`).
enum class GeneratePosition {
  After,
  Before,
  EachLineEnd,
  EachLineStart
};                                                              // the entries of its list
enum class GenerateRule { None, Add, Subtract, Grow, Shrink };  // the entries of its list
struct GenerateRequest {
  GeneratePosition position = GeneratePosition::After;
  bool break_each = true;            // `GenerateBreakEach`
  std::u16string_view single;        // `GenerateSingle`
  std::u16string_view single_count;  // `GenerateSingleCount`
  std::u16string_view repeat;        // `GenerateRepeat`
  std::u16string_view repeat_count;  // `GenerateRepeatCount`
  std::u16string_view first;         // `GenerateFirst`
  std::u16string_view rule_count;    // `GenerateRuleCount`
  GenerateRule rule = GenerateRule::None;
  std::u16string_view step = u"1";  // `GenerateStep`
};
Outcome GenerateChars(const GenerateRequest& request, std::u16string_view editor);

// The number compression panel (`code5`).
struct CompressRequest {
  std::u16string_view digits;      // `CompressInput`
  std::u16string_view compressed;  // `ExpandInput`
};
// `codec` gives the code of characters outside ASCII when a compressed text is expanded.
Outcome CompressOrExpand(const CompressRequest& request, std::u16string_view editor,
                         const NarrowCodec& codec);
// `CompressDigits`: a string of 1 to 128 decimal digits whose first is not "0".
std::u16string CompressDigits(std::u16string_view digits);
// `ExpandDigits`: any text; each character that is not a digit becomes the decimal number of its
// code (its code page bytes read as one unsigned number for characters outside ASCII).
std::u16string ExpandDigits(std::u16string_view compressed, const NarrowCodec& codec);
// Swaps neighbouring characters (the 2nd comes first, then the 1st, the 4th, the 3rd ...).
std::u16string SwapPairs(std::u16string_view text);
inline constexpr std::size_t kMaxDigits = 128;

// The special operations panel (`code6`).
// The option buttons `SerialNone`, `SerialFiveByFive` and `SerialFiveByFour`.
enum class SerialFormat { None, FiveByFive, FiveByFour };
struct SpecialRequest {
  bool join = false;  // `JoinLines`
  SerialFormat format = SerialFormat::None;
  std::u16string_view count = u"1";  // `SerialCount`
};
Outcome SpecialOperation(const SpecialRequest& request, std::u16string_view editor,
                         RandomSource& random, GuidSource& guids);
// `RandomSerialChar` and `RandomSerial`: five groups of five of "A" to "Z" and "0" to "9".
char16_t RandomSerialChar(RandomSource& random);
std::u16string RandomSerial(RandomSource& random);
// Characters 6 to 29 of `NewGuidText`: xxxx-xxxx-xxxx-xxxx-xxxx; empty when no GUID was made.
std::u16string GuidSerial(GuidSource& guids);

// Numbers in the panels' boxes. The key filters let only digits in, but text pasted from a box's
// own menu gets past them: a box's number is the decimal number at the start of its text ("7x"
// gives 7, "2.5" gives 2.5), 0 when the text does not start with a digit. The operation's own
// checks then run on that number.
double FieldValue(std::u16string_view text);
// A count: the whole part of the box's number ("2.9" counts 2). Large values saturate.
long long CountValue(std::u16string_view text);

}  // namespace norvella::text_tool
