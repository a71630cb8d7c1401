/*
 * Models the settings centre window. The constructor builds every button and the three areas, Load
 * copies stored values into working fields, and the handlers change only those fields and the
 * visible controls until Save writes them to the store. The personal page edits skin_tick_,
 * title_colour_ and the picked picture, with PlaceTicks moving the two tick areas after each
 * change. The practical page edits sample_, and each change ends with PicturesChanged. personal_
 * records the current page; after Save, saved_ swaps cancel for back.
 */
#include "hub/settings_centre.h"

#include <cmath>

#include "common/settings_values.h"
#include "common/suite_layout.h"
#include "common/utf.h"
#include "common/web_addresses.h"
#include "hub/save_report.h"
#include "hub/texts.h"

namespace norvella::hub {
namespace {

// The two thumbnails share top and size. The skin tick sits at a thumbnail's left plus 1000, so
// 3760 for SK1 and 5080 for userimg.
constexpr TwipRect kSk1{2760, 1560, 1200, 1395};
constexpr TwipRect kUserImg{4080, 1560, 1200, 1395};
constexpr int kTickOffset = 1000;  // `CHK` stands this far right of the chosen thumbnail's left
// The title swatches are 360 twips apart, and their tick sits 120 right of the chosen one, 45
// twips above the swatches' top; for example, Green at 5040 puts chk2_ at 5160.
constexpr int kSwatchTickOffset = 120;
constexpr int kSwatchTop = 3645;
constexpr int kRedLeft = 4680, kGreenLeft = 5040, kBlackLeft = 5400;

// Single and Pair differ in setting the single flag versus a press style; the hand cursor is on
// unless turned off.
ImageButton Single(TwipRect place, bool hand = true) {
  ImageButton b;
  b.place = place;
  b.single = true;
  b.hand_cursor = hand;
  return b;
}

ImageButton Pair(TwipRect place, PressStyle press, bool hand) {
  ImageButton b;
  b.place = place;
  b.press = press;
  b.hand_cursor = hand;
  return b;
}

struct Style {
  Colour back;
  std::u16string_view font;
  double size;
  Colour text;
};
// Styles 1 to 3 of ApplyStyle, indexed by style - 1. Each sets only the back colour, font name,
// size and text colour.
constexpr std::array<Style, 3> kStyles = {{
    {Colour::FromRgb(255, 255, 192), u"微软雅黑", 11, Colour::FromRgb(255, 0, 0)},
    {Colour::FromRgb(255, 255, 255), u"新宋体", 10, Colour::FromRgb(0, 0, 0)},
    {Colour::FromRgb(40, 45, 45), u"微软雅黑", 11, Colour::FromRgb(255, 255, 255)},
}};

}  // namespace

// Converts to whole points first, then to pixels: 10.5 points halves to 10, and 10 * 96 / 72 =
// 13.33 rounds to 13 at 96 dpi, giving -13.
int FontDialogStartHeight(double points, int dpi) {
  return -static_cast<int>(std::lround(static_cast<double>(RoundHalfEven(points)) * dpi / 72.0));
}

// Takes the name after the last slash or backslash and compares its last three characters
// upper-cased. So C:\pics\Sky.Jpg gives Jpg and a.jpeg gives Other, while a name under three
// characters is compared whole and gives Other. No dot is required.
PictureKind KindOfPicture(std::u16string_view path) {
  const std::size_t slash = path.find_last_of(u"\\/");
  const std::u16string_view name =
      slash == std::u16string_view::npos ? path : path.substr(slash + 1);
  const std::u16string last = ToAsciiUpper(name.substr(name.size() < 3 ? 0 : name.size() - 3));
  if (last == u"JPG") return PictureKind::Jpg;
  if (last == u"GIF") return PictureKind::Gif;
  if (last == u"BMP") return PictureKind::Bmp;
  if (last == u"PNG") return PictureKind::Png;
  return PictureKind::Other;
}

// Ids land in ids_ by Button value, so button() works only after these adds. The tick areas start
// where the defaults put them, at SK1 and Black, without calling PlaceTicks.
SettingsCentre::SettingsCentre(SettingsCentreView& view, SettingsCentreServices services)
    : SkinnedChrome(view), services_(std::move(services)), skin_label_(text::kSkinBuiltIn) {
  auto add = [this](Button b, ImageButton button) {
    ids_[static_cast<size_t>(b)] = buttons().Add(std::move(button));
  };
  add(Button::BK, Pair({0, 120, 2250, 720}, PressStyle::None, false));
  add(Button::LeftPersonal, Pair({0, 1560, 2250, 480}, PressStyle::None, false));
  add(Button::LeftPractical, Pair({0, 2280, 2250, 480}, PressStyle::None, false));
  add(Button::SK1, Single(kSk1, false));
  add(Button::userimg, Single(kUserImg, false));
  add(Button::imgchoose, Single({4320, 3120, 360, 360}));
  add(Button::RED, Single({kRedLeft, kSwatchTop, 255, 255}));
  add(Button::GREEN, Single({kGreenLeft, kSwatchTop, 255, 255}));
  add(Button::BLACK, Single({kBlackLeft, kSwatchTop, 255, 255}));
  add(Button::SkinCentre, Pair({3360, 4920, 1695, 720}, PressStyle::Offset, true));
  add(Button::Color1, Single({4080, 1080, 360, 360}));
  add(Button::txtfont, Single({4080, 1560, 360, 360}));
  add(Button::Color2, Single({4080, 2040, 360, 360}));
  add(Button::ST1, Single({6360, 3720, 360, 360}));
  add(Button::ST2, Single({6840, 3720, 360, 360}));
  add(Button::ST3, Single({7320, 3720, 360, 360}));
  add(Button::OK, Pair({7200, 4920, 1695, 720}, PressStyle::Offset, true));
  add(Button::CANCEL, Pair({5280, 4920, 1695, 720}, PressStyle::Offset, true));
  // CBack and CANCEL share one place, and only one shows, chosen by saved_.
  add(Button::CBack, Pair({5280, 4920, 1695, 720}, PressStyle::Offset, true));
  chk_ = buttons().AddArea({{kSk1.left + kTickOffset, 1560, 240, 240}, true, false});
  chk2_ = buttons().AddArea({{kBlackLeft + kSwatchTickOffset, 3600, 240, 240}, true, false});
  yulan_ = buttons().AddArea({{5160, 1080, 3780, 2550}, false, false});

  // At load: the personal page, its page button selected; no user picture yet; the back button
  // in place of cancel only once saved.
  ImageButton& personal = buttons()[button(Button::LeftPersonal)];
  personal.normal_visible = false;
  personal.hot_visible = true;
  // The user thumbnail stays disabled until Load finds a stored picture or PickPicture accepts
  // one; ChooseSkin refuses User while it is disabled.
  buttons().SetEnabled(button(Button::userimg), false);
  buttons().Hide(button(Button::CBack));
  // Only the practical controls are hidden, since personal_ starts true.
  SetPracticalShown(false);
}

// Must follow the constructor, because it writes into the buttons and areas the constructor added,
// and ends by placing the ticks.
void SettingsCentre::Load() {
  namespace key = personal_key;
  // The hub folder's user skin path is handed to the reader as its default image.
  const std::u16string default_image = suite::PathIn(services_.folder, suite::kUserSkinFile);
  const PersonalNoteSettings personal = ReadPersonalNoteSettings(services_.store, default_image);
  switch (personal.skin) {
    case SkinSetting::BuiltIn:
      skin_tick_ = SkinTick::BuiltIn;
      skin_label_ = text::kSkinBuiltIn;
      break;
    case SkinSetting::User:
      skin_tick_ = SkinTick::User;
      skin_label_ = text::kSkinUser;
      break;
    case SkinSetting::Other:
      // Neither picture is marked, and OK then says nothing about the skin. The note shows its
      // built-in skin for such a value, which the label says.
      skin_tick_ = SkinTick::None;
      break;
  }
  // The thumbnail is enabled only for a stored path that is not empty and exists.
  stored_user_image_ = personal.user_image;
  if (!stored_user_image_.empty() && services_.files.Exists(stored_user_image_)) {
    // A file that cannot be shown still enables the thumbnail, which keeps its placeholder.
    centre_view().LoadUserPicture(stored_user_image_);
    buttons().SetEnabled(button(Button::userimg), true);
  }
  // A stored Other colour keeps the current value, which is Black on a fresh window.
  if (personal.title_colour != TitleColourSetting::Other) title_colour_ = personal.title_colour;

  // Strikeout and charset are not read and keep their current values; weight follows bold as 700
  // or 400.
  const PracticalNoteSettings practical = ReadPracticalNoteSettings(services_.store, {});
  sample_.font_name = practical.font_name;
  sample_.size = practical.font_size;
  sample_.italic = practical.font_italic;
  sample_.text = practical.font_colour;
  sample_.bold = practical.font_bold;
  sample_.weight = sample_.bold ? 700 : 400;
  sample_.underline = practical.underline;
  sample_.back = practical.back_colour;
  PlaceTicks();
  view().PicturesChanged();
}

// Anything but Red or Green reads as black.
std::u16string_view SettingsCentre::title_label() const {
  switch (title_colour_) {
    case TitleColourSetting::Red:
      return text::kTitleRed;
    case TitleColourSetting::Green:
      return text::kTitleGreen;
    default:
      return text::kTitleBlack;
  }
}

// The userimg button's enabled flag is the only record of whether a user picture is available.
bool SettingsCentre::user_picture_enabled() const {
  return buttons()[button(Button::userimg)].enabled;
}

// Shows both ticks only on the personal page, and hides the skin tick for None. For example, User
// and Red put chk_ at 5080 and chk2_ at 4800.
void SettingsCentre::PlaceTicks() {
  ChromeArea& chk = buttons().area(chk_);
  chk.rect.left = (skin_tick_ == SkinTick::User ? kUserImg.left : kSk1.left) + kTickOffset;
  chk.visible = personal_ && skin_tick_ != SkinTick::None;
  int swatch = kBlackLeft;
  if (title_colour_ == TitleColourSetting::Red) swatch = kRedLeft;
  if (title_colour_ == TitleColourSetting::Green) swatch = kGreenLeft;
  ChromeArea& chk2 = buttons().area(chk2_);
  chk2.rect.left = swatch + kSwatchTickOffset;
  chk2.visible = personal_;
}

// personal_ is set before PlaceTicks, which reads it to decide whether the ticks show.
void SettingsCentre::SetPersonalShown(bool shown) {
  for (const Button b : {Button::RED, Button::GREEN, Button::BLACK, Button::SK1, Button::userimg,
                         Button::SkinCentre, Button::imgchoose}) {
    if (shown) {
      buttons().Show(button(b));
    } else {
      buttons().Hide(button(b));
    }
  }
  personal_ = shown;
  PlaceTicks();
}

// The sample area yulan_ follows the practical controls.
void SettingsCentre::SetPracticalShown(bool shown) {
  for (const Button b :
       {Button::Color1, Button::Color2, Button::txtfont, Button::ST1, Button::ST2, Button::ST3}) {
    if (shown) {
      buttons().Show(button(b));
    } else {
      buttons().Hide(button(b));
    }
  }
  buttons().area(yulan_).visible = shown;
}

// Hides the other page first, then shows this one. Only the other page button is put back to its
// normal picture here.
void SettingsCentre::ShowPersonalPage() {
  SetPracticalShown(false);
  SetPersonalShown(true);
  buttons()[button(Button::LeftPractical)].hot_visible = false;
  buttons()[button(Button::LeftPractical)].normal_visible = true;
  view().PicturesChanged();
}

void SettingsCentre::ShowPracticalPage() {
  SetPersonalShown(false);
  SetPracticalShown(true);
  buttons()[button(Button::LeftPersonal)].hot_visible = false;
  buttons()[button(Button::LeftPersonal)].normal_visible = true;
  view().PicturesChanged();
}

// User is refused while the thumbnail is disabled. The label follows the tick, and the buttons
// never pass None.
void SettingsCentre::ChooseSkin(SkinTick tick) {
  if (tick == SkinTick::User && !user_picture_enabled()) return;
  skin_tick_ = tick;
  skin_label_ = tick == SkinTick::User ? text::kSkinUser : text::kSkinBuiltIn;
  PlaceTicks();
  view().PicturesChanged();
}

// Nothing changes when the dialog is cancelled, returns an empty path, or the name is none of the
// four kinds. No file is copied here; Save copies picked_path_.
void SettingsCentre::PickPicture() {
  const std::optional<std::u16string> path = centre_view().PickPicture(services_.folder);
  if (!path || path->empty()) return;
  std::u16string_view label;
  switch (KindOfPicture(*path)) {
    case PictureKind::Jpg:
      label = text::kSkinUserJpg;
      break;
    case PictureKind::Gif:
      label = text::kSkinUserGif;
      break;
    case PictureKind::Bmp:
      label = text::kSkinUserBmp;
      break;
    case PictureKind::Png:
      label = text::kSkinUserPng;
      break;
    case PictureKind::Other:
      return;
  }
  // A PNG keeps the thumbnail as it was; any other picture that cannot be shown is dropped.
  if (label != text::kSkinUserPng && !centre_view().LoadUserPicture(*path)) return;
  // For an accepted picture, enables the thumbnail, ticks it and labels it by kind; for example, a
  // loadable .gif gets the GIF label.
  picked_path_ = *path;
  buttons().SetEnabled(button(Button::userimg), true);
  skin_tick_ = SkinTick::User;
  skin_label_ = label;
  PlaceTicks();
  view().PicturesChanged();
}

void SettingsCentre::ChooseTitleColour(TitleColourSetting colour) {
  title_colour_ = colour;
  PlaceTicks();
  view().PicturesChanged();
}

// A cancelled dialog leaves the sample as it was. Color1 sets the back colour and Color2 the text
// colour.
void SettingsCentre::PickBackColour() {
  if (const std::optional<Colour> c = centre_view().PickColour()) {
    sample_.back = *c;
    view().PicturesChanged();
  }
}

void SettingsCentre::PickTextColour() {
  if (const std::optional<Colour> c = centre_view().PickColour()) {
    sample_.text = *c;
    view().PicturesChanged();
  }
}

// The dialog starts from the current sample. Bold is derived from weight, so 700 is bold and 500
// is not. The dialog's colour also replaces the text colour.
void SettingsCentre::PickFont() {
  const std::optional<FontChoice> font = centre_view().PickFont(sample_);
  if (!font) return;
  sample_.font_name = font->face;
  sample_.italic = font->italic;
  sample_.strikeout = font->strikeout;
  sample_.underline = font->underline;
  sample_.weight = font->weight;
  sample_.bold = font->weight >= 600;
  sample_.charset = font->charset;
  sample_.text = font->colour;
  sample_.size = font->size;
  view().PicturesChanged();
}

// Outside 1 to 3 nothing changes. Bold, italic, underline and the rest keep their values, so ST2
// leaves a bold sample bold.
void SettingsCentre::ApplyStyle(int style) {
  if (style < 1 || style > static_cast<int>(kStyles.size())) return;
  const Style& s = kStyles[static_cast<size_t>(style - 1)];
  sample_.back = s.back;
  sample_.font_name = std::u16string(s.font);
  sample_.size = s.size;
  sample_.text = s.text;
  view().PicturesChanged();
}

// The hub's folder is used when writable. Otherwise the user folder is created as needed, and an
// empty user_data or a failed creation yields an empty path.
std::u16string SettingsCentre::UserSkinTarget() {
  if (services_.files.CanWriteIn(services_.folder))
    return suite::PathIn(services_.folder, suite::kUserSkinFile);
  if (services_.user_data.empty() || !services_.files.MakeFolders(services_.user_data)) return {};
  return suite::PathIn(services_.user_data, suite::kUserSkinFile);
}

// Each part is written on its own, and a failure is only noted, so later parts are still tried.
// The skin is written only for a BuiltIn or User tick, while the title colour and the practical
// fields always are; strikeout, weight and charset are not saved. Two personal failures give one
// kFailedPersonal.
void SettingsCentre::Save() {
  SaveReport report;
  PersonalNoteSettings personal;
  personal.title_colour = title_colour_;
  if (skin_tick_ == SkinTick::BuiltIn) {
    personal.skin = SkinSetting::BuiltIn;
    if (!WritePersonalNoteSettings(services_.store, personal, {PersonalField::Skin}))
      report.Failed(text::kFailedPersonal);
  } else if (skin_tick_ == SkinTick::User) {
    personal.skin = SkinSetting::User;
    bool picture = true;
    // picked_path_ is never cleared, so a picture picked in this window is copied again on every
    // OK. An empty target counts as a failed copy.
    if (!picked_path_.empty()) {
      personal.user_image = UserSkinTarget();
      picture =
          !personal.user_image.empty() && services_.files.Copy(picked_path_, personal.user_image);
    } else if (!stored_user_image_.empty() && services_.files.Exists(stored_user_image_)) {
      // A picture stored earlier, wherever it was put: it stays the note's skin.
      personal.user_image = stored_user_image_;
    } else {
      // With no picture picked and no stored one present, the hub folder's path is written without
      // checking for a file there.
      personal.user_image = suite::PathIn(services_.folder, suite::kUserSkinFile);
    }
    if (!picture) {
      // The note keeps the skin it had: neither key points it at a picture that is not there.
      report.Failed(text::kFailedPicture);
    } else if (!WritePersonalNoteSettings(services_.store, personal,
                                          {PersonalField::Skin, PersonalField::UserImage})) {
      report.Failed(text::kFailedPersonal);
    } else {
      // Later OKs without a new pick reuse this path.
      stored_user_image_ = personal.user_image;
    }
  }
  if (!WritePersonalNoteSettings(services_.store, personal, {PersonalField::Color}))
    report.Failed(text::kFailedPersonal);

  PracticalNoteSettings practical;
  practical.font_name = sample_.font_name;
  practical.font_size = sample_.size;
  practical.font_italic = sample_.italic;
  practical.font_colour = sample_.text;
  practical.font_bold = sample_.bold;
  practical.back_colour = sample_.back;
  practical.underline = sample_.underline;
  if (!WritePracticalNoteSettings(
          services_.store, practical,
          {PracticalField::FontName, PracticalField::FontSize, PracticalField::FontItalic,
           PracticalField::FontColor, PracticalField::FontBold, PracticalField::BackColor,
           PracticalField::UnderLine}))
    report.Failed(text::kFailedPractical);

  // For example, a failed copy and a failed practical write give the partly-saved text, then the
  // picture part, 、 and the practical part.
  message_ = report.Message();
  // The window stays open, with back in place of cancel; RestorePage keeps that.
  saved_ = true;
  buttons().Show(button(Button::CBack));
  buttons().Hide(button(Button::CANCEL));
  view().PicturesChanged();
}

// Reshows the fixed buttons and rebuilds both page buttons' pictures from personal_. It shows
// SkinCentre only on the personal page, and cancel or back by saved_. It changes no working value.
void SettingsCentre::RestorePage() {
  buttons().Show(button(Button::BK));
  buttons().Show(button(Button::OK));
  ImageButton& left_personal = buttons()[button(Button::LeftPersonal)];
  ImageButton& left_practical = buttons()[button(Button::LeftPractical)];
  if (personal_) {
    buttons().Show(button(Button::SkinCentre));
    left_personal.hot_visible = true;
    left_practical.normal_visible = true;
    left_practical.hot_visible = false;
  } else {
    left_personal.normal_visible = true;
    left_personal.hot_visible = false;
    left_practical.hot_visible = true;
  }
  buttons().Show(button(saved_ ? Button::CBack : Button::CANCEL));
}

// A scan of ids_ maps the id to a Button; an id not found stays Count and does nothing. BK, CANCEL
// and CBack return without writing, so changes reach the store only through OK.
void SettingsCentre::OnAction(Id id, MouseButton) {
  Button which = Button::Count;
  for (size_t i = 0; i < ids_.size(); ++i) {
    if (ids_[i] == id) which = static_cast<Button>(i);
  }
  switch (which) {
    case Button::BK:
    case Button::CANCEL:
    case Button::CBack:
      return services_.host.BackToLauncher();
    case Button::LeftPersonal:
      return ShowPersonalPage();
    case Button::LeftPractical:
      return ShowPracticalPage();
    case Button::SK1:
      return ChooseSkin(SkinTick::BuiltIn);
    case Button::userimg:
      return ChooseSkin(SkinTick::User);
    case Button::imgchoose:
      return PickPicture();
    case Button::RED:
      return ChooseTitleColour(TitleColourSetting::Red);
    case Button::GREEN:
      return ChooseTitleColour(TitleColourSetting::Green);
    case Button::BLACK:
      return ChooseTitleColour(TitleColourSetting::Black);
    case Button::SkinCentre:
      // Opens the web page and leaves the window as it is.
      services_.shell.OpenAddress(web::MakerPage(web::kSkinCentrePath), services_.folder);
      return;
    case Button::Color1:
      return PickBackColour();
    case Button::Color2:
      return PickTextColour();
    case Button::txtfont:
      return PickFont();
    case Button::ST1:
      return ApplyStyle(1);
    case Button::ST2:
      return ApplyStyle(2);
    case Button::ST3:
      return ApplyStyle(3);
    case Button::OK:
      return Save();
    case Button::Count:
      return;
  }
}

// Closing this window returns to the launcher instead of ending the hub.
void SettingsCentre::OnClose() { services_.host.BackToLauncher(); }

}  // namespace norvella::hub
