/*
 * Holds every text the window shows as inline constexpr views of string literals, grouped by the
 * window's areas, panels, messages, dialogs and menus. The literals have static storage, so a view
 * of one, such as an Outcome's itip or lastact, stays valid for the whole run and needs no copy.
 * The list arrays keep the order of the matching enums in operations.h, where each enum's first
 * entry is 0, so an enum value read as a number picks its own entry; reordering either side breaks
 * that pairing. Strings use full-width punctuation and spaces, and the menus mark access keys with
 * "&".
 */
#pragma once
// Every text Scrivlet shows to the user.
#include <string_view>

namespace norvella::text_tool::text {

// The window title.
inline constexpr std::u16string_view kCaption = u"Scrivlet - Scrivlet";

// The window: the usage hint, the selector's frame, the status line and the team link.
inline constexpr std::u16string_view kUsageHint =
    u"　　请您先在左边的编辑区中输入需要批量编辑的文字，选择好批量处理类型后，再在下方选择一个操作"
    u"来"
    u"进行。不会使用请查阅帮助。";
// The frame around the seven kind buttons below.
inline constexpr std::u16string_view kSelectorCaption = u"批量处理类型";
inline constexpr std::u16string_view kWelcome = u"欢迎使用Scrivlet";
// The count text before any input; its label differs from kCountPrefix, which notes that line
// breaks are counted, each CR LF being two units.
inline constexpr std::u16string_view kCountStart = u"字符数量：0";
inline constexpr std::u16string_view kCountPrefix = u"字符数量(包括回车)：";
inline constexpr std::u16string_view kTeamLink = u"Kelmora 团队";

// The seven kinds of operation: the selector's buttons and their panels' captions.
inline constexpr std::u16string_view kDeleteKind = u"批量删除字符";
inline constexpr std::u16string_view kConvertKind = u"批量转换字符";
inline constexpr std::u16string_view kGenerateKind = u"批量生成字符";
inline constexpr std::u16string_view kInsertKind = u"批量插入字符";
inline constexpr std::u16string_view kArrangeKind = u"随机排列字符";
inline constexpr std::u16string_view kCompressKind = u"数字压缩/解压";
inline constexpr std::u16string_view kSpecialKind = u"其它特殊操作";

// Labels that several panels share.
inline constexpr std::u16string_view kCountLabel = u"数量";
// The colon here and in the labels below is the full-width "：", not ASCII ":", so new labels
// should use it too.
inline constexpr std::u16string_view kCountColonLabel = u"数量：";
inline constexpr std::u16string_view kCharLabel = u"字符：";
inline constexpr std::u16string_view kGivenTextLabel = u"指定字符：";
// The label for the line break boxes of the convert and insert panels, the line_break fields of
// ConvertRequest and InsertRequest.
inline constexpr std::u16string_view kLineBreak = u"换行符（回车）";
// Entry 0 of the delete and convert lists, matching the None value of their enums.
inline constexpr std::u16string_view kNoChoice = u"不选";

// The delete panel.
inline constexpr std::u16string_view kDeleteByTypeTitle = u"按类型删除字符：";
// Five entries in DeleteType order: None, Chinese, Digits, Upper, Lower.
inline constexpr std::u16string_view kDeleteTypes[] = {kNoChoice, u"汉字", u"数字", u"大写字母",
                                                       u"小写字母"};
inline constexpr std::u16string_view kDeleteByPositionTitle = u"按位置删除字符";
inline constexpr std::u16string_view kDirectionLabel = u"方向";
// Five entries in DeleteDirection order: None, FromLeft, FromRight, FromTop, FromBottom.
inline constexpr std::u16string_view kDeleteDirections[] = {kNoChoice, u"从左往右", u"从右往左",
                                                            u"从上往下", u"从下往上"};
inline constexpr std::u16string_view kDeleteTextTitle = u"删除指定字符";

// The convert panel.
inline constexpr std::u16string_view kConvertByTypeTitle = u"按类型将字符：";
// Four entries in ConvertType order; unlike the delete list it has no Chinese entry.
inline constexpr std::u16string_view kConvertTypes[] = {kNoChoice, u"数字", u"大写字母",
                                                        u"小写字母"};
inline constexpr std::u16string_view kConvertToLabel = u"转换为：";

// The generate panel.
inline constexpr std::u16string_view kPositionLabel = u"生成字符位置";
// No kNoChoice here: GeneratePosition has no None, so entry 0 is After, the request's default.
inline constexpr std::u16string_view kPositions[] = {u"紧接文字", u"文字之前", u"每横排后",
                                                     u"每横排前"};
// The label for break_each, which GenerateRequest sets to true by default.
inline constexpr std::u16string_view kBreakEach = u"生成每个字符后换行";
inline constexpr std::u16string_view kGenerateSingleTitle = u"生成重复单字符";
inline constexpr std::u16string_view kGenerateRepeatTitle = u"生成指定重复字符";
inline constexpr std::u16string_view kGenerateRuleTitle = u"按规则生成字符";
inline constexpr std::u16string_view kFirstLabel = u"首字符：";
inline constexpr std::u16string_view kRuleLabel = u"规则：";
// Entry 0 is this list's own "no rule" text rather than kNoChoice; it matches GenerateRule::None.
inline constexpr std::u16string_view kRules[] = {u"无规则", u"加法运算", u"减法运算", u"增加字符",
                                                 u"减少字符"};
inline constexpr std::u16string_view kStepLabel = u"步长：";

// The random arrangement panel.
inline constexpr std::u16string_view kArrangeTitle = u"将字符随机排序";
inline constexpr std::u16string_view kArrangeInputLabel = u"需要被随机排序的文本：";

// The number compression panel.
inline constexpr std::u16string_view kCompressTitle = u"将长串数字压缩成短字符。";
inline constexpr std::u16string_view kCompressInputLabel = u"需要被压缩的数字：";
inline constexpr std::u16string_view kExpandTitle = u"将被压缩的长串数字还原。";
inline constexpr std::u16string_view kExpandInputLabel = u"需要被还原的数字：";

// The special operations panel.
inline constexpr std::u16string_view kJoinLines = u"将所有文字全部一行显示";
inline constexpr std::u16string_view kSerialTitle = u"随机生成序列号";
// Five groups of five with four dashes, 29 characters, the shape of RandomSerial.
inline constexpr std::u16string_view kSerialFiveByFive = u"五位（xxxxx-xxxxx-xxxxx-xxxxx-xxxxx）";
// Five groups of four with four dashes, 24 characters, the same count as GuidSerial's characters 6
// to 29 (29 - 6 + 1 = 24).
inline constexpr std::u16string_view kSerialFiveByFour = u"四位（xxxx-xxxx-xxxx-xxxx-xxxx）";

// The insert panel.
inline constexpr std::u16string_view kInsertTitle = u"每间隔指定数量插入指定字符";
inline constexpr std::u16string_view kInsertInputLabel = u"需要被批量插入字符的文本：";

// The three input messages.
inline constexpr std::u16string_view kMsgConflict = u"程序未能理解您的意图";
inline constexpr std::u16string_view kMsgIncomplete = u"项目未填写完整";
inline constexpr std::u16string_view kMsgBadParam = u"参数不正确";

inline constexpr std::u16string_view kDone = u"操作完成";

// Last-operation texts, each "上一步操作：" and the operation's name.
inline constexpr std::u16string_view kLastDeleteByType = u"上一步操作：按类型删除字符";
inline constexpr std::u16string_view kLastDeleteText = u"上一步操作：删除指定字符";
inline constexpr std::u16string_view kLastDeleteByPosition = u"上一步操作：按位置删除字符";
inline constexpr std::u16string_view kLastConvertByType = u"上一步操作：按类型转换字符";
inline constexpr std::u16string_view kLastConvertText = u"上一步操作：转换指定字符";
inline constexpr std::u16string_view kLastInsert = u"上一步操作：批量插入字符";
inline constexpr std::u16string_view kLastArrange = u"上一步操作：随机排列指定字符";
inline constexpr std::u16string_view kLastGenerateRepeated = u"上一步操作：按顺序生成指定重复字符";
inline constexpr std::u16string_view kLastGeneratePerLine = u"上一步操作：按顺序生成重复字符";
inline constexpr std::u16string_view kLastGenerateRule = u"上一步操作：按规则生成字符";
inline constexpr std::u16string_view kLastCompress = u"上一步操作：数字压缩";
inline constexpr std::u16string_view kLastExpand = u"上一步操作：数字解压";
inline constexpr std::u16string_view kLastJoin = u"上一步操作：删除所有回车符";
inline constexpr std::u16string_view kLastSerials = u"上一步操作：随机生成序列号";
inline constexpr std::u16string_view kLastUndo = u"上一步操作：撤销";
inline constexpr std::u16string_view kLastRedo = u"上一步操作：还原";
inline constexpr std::u16string_view kLastClear = u"上一步操作：清空文本";
inline constexpr std::u16string_view kLastFont = u"上一步操作：更改字体";
inline constexpr std::u16string_view kLastSetting = u"上一步操作：设置";

// Other messages of the status line.
inline constexpr std::u16string_view kHintDeleteByType = u"点击执行按类型删除字符";
inline constexpr std::u16string_view kHintDeleteByPosition = u"点击执行按位置删除字符";
inline constexpr std::u16string_view kHintConvertByType = u"点击执行按类型转换字符";
inline constexpr std::u16string_view kMayUndo = u"您可以撤销该操作";
inline constexpr std::u16string_view kSaved = u"保存完成";
inline constexpr std::u16string_view kCutFailed = u"剪切失败，剪贴板被占用";
inline constexpr std::u16string_view kSaveFailed = u"保存失败，文件没有写入";
inline constexpr std::u16string_view kChooseFont = u"选择字体";
inline constexpr std::u16string_view kFontSaved = u"变更后的字体已保存";
inline constexpr std::u16string_view kAutoMaxNext = u"下次启动后程序自动最大化";
// Names the compressor's rule that the first digit is not "0".
inline constexpr std::u16string_view kLeadingZero = u"以0开头的数字无法压缩。";
// The 128 here must follow kMaxDigits in operations.h; changing one without the other makes the
// message wrong.
inline constexpr std::u16string_view kDigitsTooLong = u"数字过长，最多128位。";
inline constexpr std::u16string_view kDigitsOnly = u"只能压缩0到9组成的数字。";
// Also names a limit of 128, here for the text being expanded.
inline constexpr std::u16string_view kCompressedTooLong = u"文字过长，最多128个字符。";
// The refusal that goes with kMaxResultLength, shown while the editor text stays as it was.
inline constexpr std::u16string_view kResultTooLong = u"结果过长，未作更改。";

// Dialogs.
inline constexpr std::u16string_view kSaveFilter = u"文本文档(*.txt)|*.txt";
inline constexpr std::u16string_view kSaveTitle = u"保存文件";
inline constexpr std::u16string_view kLastPathArgument = u"LastPath";
inline constexpr std::u16string_view kExitTitle = u"注意";
inline constexpr std::u16string_view kExitQuestion = u"您还没有保存，您确定要退出吗？";
inline constexpr std::u16string_view kAboutTitle = u"关于";
// The lines are split by a lone "\r", not the CR LF used for editor text, and indented with
// full-width spaces.
inline constexpr std::u16string_view kAboutText = u"　　 Scrivlet\r\r　 Version 1.6";

// Menus.
inline constexpr std::u16string_view kMenuFile = u"文件(&F)";
inline constexpr std::u16string_view kMenuClean = u"清空(&C)";
inline constexpr std::u16string_view kMenuSelectAll = u"全选(&A)";
inline constexpr std::u16string_view kMenuSave = u"保存(&S)";
inline constexpr std::u16string_view kMenuExit = u"退出(&X)";
// Unlike its neighbours this entry has no "&" before its letter.
inline constexpr std::u16string_view kMenuDo = u"操作(D)";
inline constexpr std::u16string_view kMenuRun = u"执行";
inline constexpr std::u16string_view kMenuUndo = u"撤销(&Z)";
inline constexpr std::u16string_view kMenuRedo = u"还原(&R)";
inline constexpr std::u16string_view kMenuSetting = u"选项(&S)";
inline constexpr std::u16string_view kMenuAutoMax = u"程序运行后最大化";
inline constexpr std::u16string_view kMenuFont = u"字体(&F)";
// The top menu and its first item carry the same text but are separate constants, so one can
// change without the other.
inline constexpr std::u16string_view kMenuHelpTop = u"帮助(&H)";
inline constexpr std::u16string_view kMenuHelp = u"帮助(&H)";
inline constexpr std::u16string_view kMenuWeb = u"团队官网(&W)";
inline constexpr std::u16string_view kMenuKelmora = u"Kelmora(&N)";
inline constexpr std::u16string_view kMenuAbout = u"关于(&A)";
// The shortcuts shown beside menu items.
inline constexpr std::u16string_view kKeysSelectAll = u"Ctrl+A";
// These strings only show the keys beside the items; the letters match the items' "&" access keys,
// except Ctrl+H beside help.
inline constexpr std::u16string_view kKeysSave = u"Ctrl+S";
inline constexpr std::u16string_view kKeysRun = u"F5";
inline constexpr std::u16string_view kKeysUndo = u"Ctrl+Z";
inline constexpr std::u16string_view kKeysRedo = u"Ctrl+R";
inline constexpr std::u16string_view kKeysFont = u"Ctrl+F";
inline constexpr std::u16string_view kKeysHelp = u"Ctrl+H";

// Settings file.
inline constexpr std::u16string_view kSettingsFile = u"Scrivlet.ini";

}  // namespace norvella::text_tool::text
