#pragma once
// The settings centre's model: the looks of both notes. On the personal page the skin (built-in
// or the user's picture) and the title colour; on the practical page the font, text colour and
// background of the note's text, with a live sample and three ready-made styles. It reads the
// store when the window opens, changes nothing until OK, and then writes all of it at once.
#include <array>
#include <optional>
#include <string>

#include "common/colour.h"
#include "common/note_settings.h"
#include "common/settings_store.h"
#include "common/shell.h"
#include "common/skinned_chrome.h"
#include "hub/hub_host.h"
#include "hub/picture_files.h"

namespace norvella::hub {

// The sample's look: the working values of the practical page.
struct SampleLook {
  std::u16string font_name = u"宋体";
  double size = 9;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  int weight = 400;
  int charset = 1;  // the system's default character set
  Colour text{0};
  Colour back{12648447};

  friend bool operator==(const SampleLook&, const SampleLook&) = default;
};

// What the font dialog hands back.
struct FontChoice {
  std::u16string face;
  double size = 9;  // the points the user picked
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  int charset = 1;
  Colour colour{0};
};

// The starting font's height for the font dialog, in pixels (negative: a character height): the
// size as whole points (halves to the even number) at the screen's pixels per inch.
int FontDialogStartHeight(double points, int dpi);

// A picked file by the last three characters of its name, in lower case.
enum class PictureKind { Jpg, Gif, Bmp, Png, Other };
PictureKind KindOfPicture(std::u16string_view path);

class SettingsCentreView : public ChromeView {
 public:
  // The open-file dialog for a skin picture, starting in `folder`; the path, or nothing.
  virtual std::optional<std::u16string> PickPicture(std::u16string_view folder) = 0;
  // Shows the file as the user picture's thumbnail; false when it cannot be shown.
  virtual bool LoadUserPicture(std::u16string_view path) = 0;
  virtual std::optional<Colour> PickColour() = 0;
  virtual std::optional<FontChoice> PickFont(const SampleLook& sample) = 0;
};

struct SettingsCentreServices {
  SettingsStore& store;
  PictureFiles& files;
  Shell& shell;
  HubHost& host;
  std::u16string folder;     // the hub's own folder, without a trailing backslash
  std::u16string user_data;  // %APPDATA%\Kelmora\Norvella, or empty when unknown
};

enum class SkinTick { BuiltIn, User, None };

class SettingsCentre final : public SkinnedChrome {
 public:
  SettingsCentre(SettingsCentreView& view, SettingsCentreServices services);

  // Reads the store into the page (the window's load).
  void Load();

  bool personal() const { return personal_; }
  SkinTick skin_tick() const { return skin_tick_; }
  TitleColourSetting title_colour() const { return title_colour_; }
  const std::u16string& skin_label() const { return skin_label_; }    // `Label3`
  std::u16string_view title_label() const;                            // `Label4`
  const std::u16string& picked_path() const { return picked_path_; }  // `ImgPath`
  const SampleLook& sample() const { return sample_; }                // `Text1`
  const std::u16string& message() const { return message_; }          // `Label6`
  bool user_picture_enabled() const;

  // Buttons, by the name of their reacting picture.
  enum class Button {
    BK,
    LeftPersonal,
    LeftPractical,
    SK1,
    userimg,
    imgchoose,
    RED,
    GREEN,
    BLACK,
    SkinCentre,
    Color1,
    txtfont,
    Color2,
    ST1,
    ST2,
    ST3,
    OK,
    CANCEL,
    CBack,
    Count
  };
  Id button(Button b) const { return ids_[static_cast<size_t>(b)]; }
  // Areas: the tick marks, the sample's note picture and the labels the window paints.
  int chk() const { return chk_; }
  int chk2() const { return chk2_; }
  int yulan() const { return yulan_; }

  // The handlers, as the pointer reaches them through the buttons.
  void ShowPersonalPage();
  void ShowPracticalPage();
  void ChooseSkin(SkinTick tick);
  void PickPicture();
  void ChooseTitleColour(TitleColourSetting colour);
  void PickBackColour();
  void PickTextColour();
  void PickFont();
  void ApplyStyle(int style);  // 1 to 3
  void Save();

 protected:
  void RestorePage() override;
  void OnAction(Id id, MouseButton button) override;
  void OnClose() override;

 private:
  SettingsCentreView& centre_view() { return static_cast<SettingsCentreView&>(view()); }
  void SetPersonalShown(bool shown);
  void SetPracticalShown(bool shown);
  void PlaceTicks();
  // Where the user's picture goes: the hub's folder, or the user's own folder when that cannot
  // be written. Empty when neither can take it.
  std::u16string UserSkinTarget();

  SettingsCentreServices services_;
  bool personal_ = true;
  SkinTick skin_tick_ = SkinTick::BuiltIn;
  TitleColourSetting title_colour_ = TitleColourSetting::Black;
  std::u16string skin_label_;
  std::u16string picked_path_;
  std::u16string stored_user_image_;
  SampleLook sample_;
  std::u16string message_;
  bool saved_ = false;
  std::array<Id, static_cast<size_t>(Button::Count)> ids_{};
  int chk_ = 0, chk2_ = 0, yulan_ = 0;
};

}  // namespace norvella::hub
