/*
 * Puts the settings centre page on screen. Create gives each page button its pictures and loads
 * the tick picture and the thumbnail area, then loads the page. PaintPage draws whichever of the
 * two pages is showing over the background. The page model asks through the view methods for a
 * picture file, a colour or a font. Each comes from a common dialog looked up in comdlg32 at run
 * time, and each is answered with an empty optional when the dialog is missing or cancelled. A
 * loaded picture is kept in user_picture_ and drawn over its placeholder.
 */
#include "hub/win/settings_centre_window.h"

#include <commdlg.h>

#include <array>
#include <string>

#include "common/win/dpi.h"
#include "common/win/handles.h"
#include "common/win/library.h"
#include "common/win/wide.h"
#include "hub/texts.h"
#include "hub/win/paint_text.h"

namespace norvella::hub::win {
namespace {

using namespace norvella::win;
using Button = SettingsCentre::Button;

constexpr Colour kBlack = Colour::FromRgb(0, 0, 0);
constexpr Colour kMessageColour = Colour::FromRgb(12, 137, 250);
// The practical page's sample box in twips. The sample text is inset 60 across and 45 down, and a
// width of 3720 less 120 leaves 3600 for the text.
constexpr TwipRect kSample{5190, 1440, 3720, 2160};

}  // namespace

// Runs in the body, before page_ and the pictures are destroyed, so the window's last messages
// still find them.
SettingsCentreWindow::~SettingsCentreWindow() {
  if (hwnd()) ::DestroyWindow(hwnd());
}

bool SettingsCentreWindow::Create() {
  if (!SkinnedWindow::Create(page_, text::kCentreCaption, u"centre")) return false;
  struct Pictures {
    Button button;
    const char16_t* normal;
    const char16_t* hot;
  };
  static constexpr std::array<Pictures, 19> kPictures = {{
      {Button::BK, u"BK", u"BK2"},
      {Button::LeftPersonal, u"Page0", u"Page1"},
      {Button::LeftPractical, u"Page2", u"Page3"},
      {Button::SK1, u"SK1", u""},
      {Button::userimg, u"userimg", u""},
      {Button::imgchoose, u"imgchoose", u""},
      {Button::RED, u"", u""},  // painted: plain colour squares
      {Button::GREEN, u"", u""},
      {Button::BLACK, u"", u""},
      {Button::SkinCentre, u"Label1", u"SkinCentre"},
      {Button::Color1, u"Color1", u""},
      {Button::txtfont, u"txtfont", u""},
      {Button::Color2, u"Color2", u""},
      {Button::ST1, u"ST1", u""},
      {Button::ST2, u"ST2", u""},
      {Button::ST3, u"ST3", u""},
      {Button::OK, u"OK", u"OK2"},
      {Button::CANCEL, u"CANCEL", u"CANCEL2"},
      {Button::CBack, u"CBack", u"CBack2"},
  }};
  for (const Pictures& p : kPictures) layer().SetPictures(page_.button(p.button), p.normal, p.hot);
  layer().SetAreaPicture(page_.yulan(), u"yulan");
  // When CHK does not load, tick_ stays empty and PaintPage draws no ticks.
  tick_ = Picture::Load(u"CHK");
  page_.Load();
  return true;
}

void SettingsCentreWindow::PaintPage(HDC dc) const {
  const LabelFont label{};
  // The personal page shows the skin choices and the other page shows the sample; the message at
  // the end is painted on both.
  if (page_.personal()) {
    PaintLabel(dc, page_.skin_label(), {2760, 1080}, label, kBlack);
    PaintLabel(dc, text::kUserSkinLabel, {2760, 3120}, label, kBlack);
    // The path is painted smaller, in 10.5 points, and kept within 4635 twips beside its label.
    PaintLabel(dc, page_.picked_path(), {4800, 3150}, {.points = 10.5}, kBlack, 4635,
               Shorten::PathMiddle);
    PaintLabel(dc, page_.title_label(), {2760, 3600}, label, kBlack);
    const std::array<std::pair<Button, Colour>, 3> swatches = {{
        {Button::RED, Colour::FromRgb(255, 0, 0)},
        {Button::GREEN, Colour::FromRgb(0, 128, 0)},
        {Button::BLACK, Colour::FromRgb(64, 64, 64)},
    }};
    // The swatches fill their button places directly, because those buttons have no pictures.
    for (const auto& [button, colour] : swatches) {
      const RECT r = ToPixelRect(page_.buttons()[page_.button(button)].place);
      UniqueBrush brush(::CreateSolidBrush(colour.bgr));
      ::FillRect(dc, &r, brush.get());
    }
    // The user's own picture over the thumbnail's placeholder, then the ticks above both.
    if (user_picture_) {
      user_picture_->Draw(dc, ToPixelRect(page_.buttons()[page_.button(Button::userimg)].place));
    }
    if (tick_) {
      for (const int area : {page_.chk(), page_.chk2()}) {
        const ChromeArea& chk = page_.buttons().area(area);
        if (chk.visible) tick_->Draw(dc, ToPixelRect(chk.rect));
      }
    }
  } else {
    PaintLabel(dc, text::kBackColourLabel, {2760, 1080}, label, kBlack);
    PaintLabel(dc, text::kFontLabel, {2760, 1560}, label, kBlack);
    PaintLabel(dc, text::kTextColourLabel, {2760, 2040}, label, kBlack);
    PaintLabel(dc, text::kStylesLabel, {2760, 3720}, label, kBlack);
    const SampleLook& sample = page_.sample();
    const RECT r = ToPixelRect(kSample);
    UniqueBrush back(::CreateSolidBrush(sample.back.bgr));
    ::FillRect(dc, &r, back.get());
    const std::wstring face = ToWide(sample.font_name);
    // The sample shows the chosen face, size, effects, charset and text colour together, so any
    // change is seen on the next paint.
    PaintLabel(dc, text::kSample, {kSample.left + 60, kSample.top + 45},
               {.face = face,
                .points = sample.size,
                .bold = sample.bold,
                .italic = sample.italic,
                .underline = sample.underline,
                .strikeout = sample.strikeout,
                .charset = sample.charset},
               sample.text, kSample.width - 120);
  }
  PaintLabel(dc, page_.message(), {2760, 4320}, label, kMessageColour, 7200);
}

std::optional<std::u16string> SettingsCentreWindow::PickPicture(std::u16string_view folder) {
  static const auto open =
      LibraryFunction<decltype(&::GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
  if (!open) return std::nullopt;
  // One entry that lists every file: the picture's kind is told by its name afterwards.
  std::wstring filter = ToWide(text::kPickPictureFilter);
  // The filter is a list of name and pattern pairs, each ending in a null. The string's own
  // terminator adds the final null that ends the list.
  filter.push_back(L'\0');
  filter += L"*.*";
  filter.push_back(L'\0');
  // Room for 1040 characters; the dialog writes the chosen full path here.
  std::wstring file(MAX_PATH * 4, L'\0');
  std::wstring title(MAX_PATH, L'\0');
  const std::wstring initial = ToWide(folder);
  const std::wstring caption = ToWide(text::kPickPictureTitle);
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = hwnd();
  ofn.lpstrFilter = filter.c_str();
  // Filter indices start at 1, so this selects the only entry.
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrFileTitle = title.data();
  ofn.nMaxFileTitle = static_cast<DWORD>(title.size());
  ofn.lpstrInitialDir = initial.c_str();
  ofn.lpstrTitle = caption.c_str();
  // The two MUSTEXIST flags make the dialog itself refuse a path or file that does not exist.
  ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  if (!open(&ofn)) return std::nullopt;
  // Reading through c_str stops at the path's null, dropping the unused rest of the buffer.
  return FromWide(file.c_str());
}

bool SettingsCentreWindow::LoadUserPicture(std::u16string_view path) {
  std::optional<Picture> picture = Picture::LoadFile(path);
  // A file that does not load leaves the previous picture in place.
  if (!picture) return false;
  user_picture_ = std::move(picture);
  SkinnedWindow::PicturesChanged();
  return true;
}

std::optional<Colour> SettingsCentreWindow::PickColour() {
  static const auto choose =
      LibraryFunction<decltype(&::ChooseColorW)>(L"comdlg32.dll", "ChooseColorW");
  if (!choose) return std::nullopt;
  // The custom colours start blank on every call, because the array lives only for this call.
  COLORREF custom[16] = {};
  CHOOSECOLORW cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = hwnd();
  cc.lpCustColors = custom;
  if (!choose(&cc)) return std::nullopt;
  // Only the low 24 bits of the COLORREF are kept: its red, green and blue bytes.
  return Colour{static_cast<std::uint32_t>(cc.rgbResult & 0xFFFFFF)};
}

std::optional<FontChoice> SettingsCentreWindow::PickFont(const SampleLook& sample) {
  static const auto choose =
      LibraryFunction<decltype(&::ChooseFontW)>(L"comdlg32.dll", "ChooseFontW");
  if (!choose) return std::nullopt;
  LOGFONTW font{};
  font.lfHeight = FontDialogStartHeight(sample.size, ScreenDpi());
  font.lfWeight = sample.weight;
  font.lfItalic = sample.italic;
  font.lfUnderline = sample.underline;
  font.lfStrikeOut = sample.strikeout;
  font.lfCharSet = static_cast<BYTE>(sample.charset);
  // The face is cut to 31 characters so that the zeroed last element of lfFaceName stays as its
  // terminator.
  const std::wstring face = ToWide(sample.font_name).substr(0, LF_FACESIZE - 1);
  face.copy(font.lfFaceName, face.size());
  CHOOSEFONTW cf{};
  cf.lStructSize = sizeof cf;
  cf.hwndOwner = hwnd();
  cf.lpLogFont = &font;
  // The dialog starts from this text colour; CF_EFFECTS is what shows the colour, underline and
  // strikeout choices.
  cf.rgbColors = sample.text.bgr;
  // Screen fonts only: printer fonts need a printer's device context, which the hub has not.
  cf.Flags =
      CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | CF_LIMITSIZE | CF_FORCEFONTEXIST;
  // With CF_LIMITSIZE the dialog offers only sizes from 8 to 72 points.
  cf.nSizeMin = 8;
  cf.nSizeMax = 72;
  if (!choose(&cf)) return std::nullopt;
  FontChoice choice;
  choice.face = FromWide(font.lfFaceName);
  // The points the user picked, in tenths: what the sample's size is to be.
  choice.size = cf.iPointSize / 10.0;
  choice.weight = font.lfWeight;
  choice.italic = font.lfItalic != 0;
  choice.underline = font.lfUnderline != 0;
  choice.strikeout = font.lfStrikeOut != 0;
  choice.charset = font.lfCharSet;
  choice.colour = Colour{static_cast<std::uint32_t>(cf.rgbColors & 0xFFFFFF)};
  return choice;
}

}  // namespace norvella::hub::win
