#include "common/win/control_set.h"

#include <commctrl.h>
#include <imm.h>
#include <uxtheme.h>

#include <algorithm>

#include "common/win/dpi.h"
#include "common/win/library.h"
#include "common/win/view_helpers.h"
#include "common/win/wide.h"
#include "common/win/window_base.h"
#include "common/win/window_text.h"

namespace norvella::win {
namespace {

constexpr wchar_t kPanelClassName[] = L"Norvella.Panel";

// The size of a text in the font a window draws with.
SIZE ExtentInOwnFont(HWND window, std::u16string_view text) {
  return TextExtent(reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0)), text);
}

// A one-line label, wider than designed in the font the system substitutes, grows to its text.
void WidenToText(HWND label) {
  const SIZE extent = ExtentInOwnFont(label, WindowText(label));
  RECT r{};
  ::GetWindowRect(label, &r);
  if (extent.cx > r.right - r.left)
    ::SetWindowPos(label, nullptr, 0, 0, extent.cx + 1, r.bottom - r.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FitToText(HWND label) {
  const SIZE extent = ExtentInOwnFont(label, WindowText(label));
  ::SetWindowPos(label, nullptr, 0, 0, extent.cx + 2, extent.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool GrowsToText(const ControlRecord& r) {
  return r.kind == ControlKind::Label && !r.Is(ControlStyle::Wrap) &&
         !r.Is(ControlStyle::FitText) && !r.Is(ControlStyle::Sunken);
}

// A control's pixels in its parent: a line is one pixel high, a drop-down list as high as its
// opened list.
RECT PixelRect(ControlKind kind, const TwipRect& rect) {
  RECT r = ToPixelRect(rect);
  if (kind == ControlKind::Line) r.bottom = r.top + 1;
  if (kind == ControlKind::DropDownList) r.bottom = r.top + ToPixels(rect.height) * 8;
  return r;
}

COLORREF Ref(Colour colour) { return static_cast<COLORREF>(colour.bgr); }

}  // namespace

// A panel: an etched frame with its caption on the top edge. Its controls' notifications go on
// to the window, which answers them for every control of the set alike.
class ControlSet::Panel final : public WindowBase {
 public:
  explicit Panel(std::optional<COLORREF> caption_colour) : caption_colour_(caption_colour) {}

  bool Create(HWND parent, int id, std::u16string_view caption, DWORD style, const RECT& r) {
    if (!RegisterOnce({kPanelClassName})) return false;
    if (!WindowBase::Create(kPanelClassName, caption, style, WS_EX_CONTROLPARENT, r, parent))
      return false;
    ::SetWindowLongPtrW(hwnd(), GWLP_ID, id);
    return true;
  }

 private:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (LRESULT result = 0; HandlePaintMessage(message, wparam, &result)) return result;
    switch (message) {
      case WM_COMMAND:
      case WM_NOTIFY:
      case WM_DRAWITEM:
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLOREDIT:
      case WM_CTLCOLORBTN:
      case WM_CTLCOLORLISTBOX:
        return ::SendMessageW(::GetParent(hwnd()), message, wparam, lparam);
      case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wparam);
        return 0;
      case WM_SIZE:
        RedrawEdges(LOWORD(lparam), HIWORD(lparam));
        return 0;
    }
    return DefaultHandler(message, wparam, lparam);
  }

  void Paint(HDC dc) const override {
    RECT r{};
    ::GetClientRect(hwnd(), &r);
    ::FillRect(dc, &r, ::GetSysColorBrush(COLOR_BTNFACE));
    SelectedObject selected(
        dc, font_ ? static_cast<HGDIOBJ>(font_) : ::GetStockObject(DEFAULT_GUI_FONT));
    const std::u16string caption = WindowText(hwnd());
    const SIZE extent = TextExtent(dc, caption);
    RECT frame{0, extent.cy / 2, r.right, r.bottom};
    ::DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    RECT behind{6, 0, 6 + extent.cx + 4, extent.cy};
    ::FillRect(dc, &behind, ::GetSysColorBrush(COLOR_BTNFACE));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, caption_colour_ ? *caption_colour_ : ::GetSysColor(COLOR_BTNTEXT));
    TextLineOut(dc, 8, 0, caption);
  }

  // The etched edge runs round the panel: a new size draws it again where it ran and where it
  // runs now (with whatever control stands there). The rest of the panel keeps its pixels.
  void RedrawEdges(int width, int height) {
    constexpr int kEdge = 2;
    if (width != size_.cx) {
      const RECT band{std::min<int>(width, size_.cx) - kEdge, 0, std::max<int>(width, size_.cx),
                      height};
      ::InvalidateRect(hwnd(), &band, FALSE);
    }
    if (height != size_.cy) {
      const RECT band{0, std::min<int>(height, size_.cy) - kEdge, width,
                      std::max<int>(height, size_.cy)};
      ::InvalidateRect(hwnd(), &band, FALSE);
    }
    size_ = {width, height};
  }

  std::optional<COLORREF> caption_colour_;
  HFONT font_ = nullptr;
  SIZE size_{};
};

ControlSet::ControlSet() = default;
ControlSet::~ControlSet() = default;

bool ControlSet::Create(HWND window, std::span<const ControlRecord> table, Options options) {
  window_ = window;
  table_ = table;
  options_ = std::move(options);
  slots_.assign(table.size(), Slot{});
  for (std::size_t i = 0; i < table.size(); ++i) {
    const ControlRecord& r = table[i];
    Slot& slot = slots_[i];
    slot.rect = r.rect;
    slot.colour = r.colour;
    const bool waits_for_panel =
        options_.wait_for_hidden_panels && WaitsToBeShown(table, static_cast<int>(i));
    if (waits_for_panel || WaitsForPaint(r))
      slot.waiting = State{std::u16string(r.caption),
                           r.visible(),
                           r.enabled(),
                           r.checked(),
                           r.read_only(),
                           -1,
                           r.max_length};
  }
  return MakeControls(std::nullopt);
}

// The controls of the window and of the panels shown (no `panel`), or those of one panel.
bool ControlSet::MakeControls(std::optional<ControlIndex> panel) {
  for (std::size_t i = 0; i < table_.size(); ++i) {
    const ControlRecord& r = table_[i];
    if (r.kind == ControlKind::Shape || slots_[i].hwnd || WaitsForPaint(r)) continue;
    if (panel ? r.parent != *panel : slots_[i].waiting.has_value()) continue;
    if (!Make(static_cast<int>(i))) return false;
  }
  return true;
}

bool ControlSet::WaitsForPaint(const ControlRecord& r) const {
  return !painted_ && options_.lists_after_first_paint && r.kind == ControlKind::DropDownList;
}

bool ControlSet::MakeWaitingLists() {
  painted_ = true;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const ControlRecord& r = table_[i];
    const bool parent_made = r.parent.IsWindow() || SlotOf(r.parent).hwnd;
    if (r.kind != ControlKind::DropDownList || !slots_[i].waiting || !parent_made) continue;
    // Shown once whole: a visible list repaints at each step of its making.
    const bool visible = slots_[i].waiting->visible;
    if (!MakeLate(ControlIndex::At(static_cast<int>(i)))) return false;
    if (visible) ::ShowWindow(slots_[i].hwnd, SW_SHOWNA);
  }
  return true;
}

// A control that waited, made hidden after its siblings and put back in its place among them,
// which is the tab order: right after the sibling before it in the table.
bool ControlSet::MakeLate(ControlIndex index) {
  SlotOf(index).waiting->visible = false;
  if (!Make(index.value())) return false;
  const ControlIndex parent = Record(index).parent;
  HWND after = HWND_TOP;
  for (int i = index.value() - 1; i >= 0; --i) {
    const Slot& sibling = slots_[static_cast<std::size_t>(i)];
    if (table_[static_cast<std::size_t>(i)].parent != parent || !sibling.hwnd) continue;
    after = sibling.hwnd;
    break;
  }
  ::SetWindowPos(SlotOf(index).hwnd, after, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
  return true;
}

bool ControlSet::Make(int index) {
  const ControlRecord& r = table_[static_cast<std::size_t>(index)];
  Slot& slot = slots_[static_cast<std::size_t>(index)];
  const State state = slot.waiting ? *slot.waiting : State{std::u16string(r.caption),
                                                           r.visible(),
                                                           r.enabled(),
                                                           r.checked(),
                                                           r.read_only(),
                                                           -1,
                                                           r.max_length};
  const HWND parent = r.parent.IsWindow() ? window_ : SlotOf(r.parent).hwnd;
  DWORD style = WS_CHILD | (state.visible ? WS_VISIBLE : 0) | (state.enabled ? 0 : WS_DISABLED) |
                (StartsGroup(table_, index) ? WS_GROUP : 0) |
                (IsTabStop(table_, index) ? WS_TABSTOP : 0);
  DWORD ex_style = 0;
  const wchar_t* window_class = L"STATIC";
  const bool edge = !r.Is(ControlStyle::Borderless);
  switch (r.kind) {
    case ControlKind::Label:
      style |= r.Is(ControlStyle::Wrap) ? SS_LEFT : SS_LEFTNOWORDWRAP;
      if (r.Is(ControlStyle::Hand)) style |= SS_NOTIFY;
      if (r.Is(ControlStyle::Sunken)) {
        style |= SS_CENTERIMAGE;
        ex_style = WS_EX_STATICEDGE;
      }
      break;
    case ControlKind::TextBox:
      window_class = L"EDIT";
      style |= ES_AUTOHSCROLL;
      if (edge) ex_style = WS_EX_CLIENTEDGE;
      break;
    case ControlKind::MultiLineBox:
      window_class = L"EDIT";
      style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
      if (edge) ex_style = WS_EX_CLIENTEDGE;
      break;
    case ControlKind::CheckBox:
      window_class = L"BUTTON";
      style |= BS_AUTOCHECKBOX;
      break;
    case ControlKind::OptionButton:
      // Automatic buttons: the arrow keys choose the button they reach, as a click does.
      window_class = L"BUTTON";
      style |= BS_AUTORADIOBUTTON;
      break;
    case ControlKind::CommandButton:
      window_class = L"BUTTON";
      style |= BS_PUSHBUTTON;
      break;
    case ControlKind::DropDownList:
      window_class = L"COMBOBOX";
      style |= CBS_DROPDOWNLIST | WS_VSCROLL;
      break;
    case ControlKind::Picture:
      style |= SS_OWNERDRAW | SS_NOTIFY;
      break;
    case ControlKind::Panel:
    case ControlKind::Line:
    case ControlKind::Shape:
      break;
  }
  if (IsTextBox(r.kind)) {
    if (r.Is(ControlStyle::KeepSelection)) style |= ES_NOHIDESEL;
    if (state.read_only) style |= ES_READONLY;
  }
  const RECT place = PixelRect(r.kind, slot.rect);
  const int id = IdOf(ControlIndex::At(index));
  HWND control = nullptr;
  if (r.kind == ControlKind::Panel) {
    std::optional<COLORREF> caption_colour;
    if (r.Is(ControlStyle::TitleColour))
      caption_colour = ::GetSysColor(COLOR_ACTIVECAPTION);
    else if (r.colour)
      caption_colour = Ref(*r.colour);
    auto panel = std::make_unique<Panel>(caption_colour);
    if (!panel->Create(parent, id, state.text, style | WS_CLIPSIBLINGS, place)) return false;
    control = panel->hwnd();
    panels_.push_back(std::move(panel));
  } else {
    const std::wstring caption = r.kind == ControlKind::Line ? L"" : ToWide(state.text);
    control = ::CreateWindowExW(ex_style, window_class, caption.c_str(), style, place.left,
                                place.top, place.right - place.left, place.bottom - place.top,
                                parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                ::GetModuleHandleW(nullptr), nullptr);
    if (!control) return false;
  }
  slot.hwnd = control;
  slot.waiting.reset();
  ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(r.font)), FALSE);
  if (IsTextBox(r.kind))
    ::SendMessageW(control, EM_SETLIMITTEXT,
                   static_cast<WPARAM>(state.max_length > 0 ? state.max_length : 0x7FFFFFFE), 0);
  if (GrowsToText(r)) WidenToText(control);
  if (r.kind == ControlKind::Label && r.Is(ControlStyle::FitText)) FitToText(control);
  if (r.kind == ControlKind::DropDownList) {
    for (std::u16string_view entry : r.entries)
      ::SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(entry).c_str()));
    if (state.list_index >= 0)
      ::SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(state.list_index), 0);
  }
  const bool button = r.kind == ControlKind::CheckBox || r.kind == ControlKind::OptionButton;
  // uxtheme and imm32 are loaded with the first control that needs them, not with the program.
  static const auto set_theme =
      LibraryFunction<decltype(&::SetWindowTheme)>(L"uxtheme.dll", "SetWindowTheme");
  if (button && (r.colour || r.background) && set_theme)
    set_theme(control, L"", L"");  // themed buttons ignore the colours
  if (button && state.checked) ::SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);
  static const auto associate_context =
      LibraryFunction<decltype(&::ImmAssociateContext)>(L"imm32.dll", "ImmAssociateContext");
  if (r.Is(ControlStyle::NoInputMethod) && associate_context) associate_context(control, nullptr);
  if (options_.made) options_.made(ControlIndex::At(index), control);
  return true;
}

HFONT ControlSet::FontFor(const ControlFont& font) {
  for (const auto& [known, made] : fonts_)
    if (known == font) return made.get();
  UniqueFont made = CreatePointFont({.face = font.face,
                                     .points = font.points,
                                     .bold = font.bold,
                                     .underline = font.underline,
                                     .charset = GB2312_CHARSET});
  const HFONT handle = made.get();
  fonts_.emplace_back(font, std::move(made));
  return handle;
}

HBRUSH ControlSet::BrushFor(COLORREF colour) const {
  for (const auto& [known, brush] : brushes_)
    if (known == colour) return brush.get();
  UniqueBrush brush(::CreateSolidBrush(colour));
  const HBRUSH handle = brush.get();
  brushes_.emplace_back(colour, std::move(brush));
  return handle;
}

HWND ControlSet::operator[](ControlIndex index) const { return SlotOf(index).hwnd; }

std::optional<ControlIndex> ControlSet::IndexOf(HWND control) const {
  if (!control) return std::nullopt;
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].hwnd == control) return ControlIndex::At(static_cast<int>(i));
  return std::nullopt;
}

std::optional<ControlIndex> ControlSet::IndexOfId(int id) const {
  const int index = id - options_.first_id;
  if (index < 0 || index >= static_cast<int>(slots_.size())) return std::nullopt;
  return ControlIndex::At(index);
}

const ControlRecord& ControlSet::Record(ControlIndex index) const {
  return table_[static_cast<std::size_t>(index.value())];
}

std::u16string ControlSet::Text(ControlIndex index) const {
  const Slot& slot = SlotOf(index);
  if (slot.waiting) return slot.waiting->text;
  return WindowText(slot.hwnd);
}

void ControlSet::SetText(ControlIndex index, std::u16string_view text) {
  Slot& slot = SlotOf(index);
  if (slot.waiting) {
    slot.waiting->text = std::u16string(text);
    return;
  }
  writing_ = true;
  SetWindowTextTo(slot.hwnd, text);
  writing_ = false;
  if (Record(index).Is(ControlStyle::FitText)) FitToText(slot.hwnd);
}

void ControlSet::SetVisible(ControlIndex index, bool visible) {
  Slot& slot = SlotOf(index);
  const ControlRecord& r = Record(index);
  const bool panel = r.kind == ControlKind::Panel;
  if (slot.waiting) {
    const bool parent_made = r.parent.IsWindow() || SlotOf(r.parent).hwnd;
    if (!visible || !panel || !parent_made) {
      slot.waiting->visible = visible;
      return;
    }
    if (!MakeLate(index)) return;  // shown below, once its controls are made
  }
  if (visible && panel) MakeControls(index);
  ::ShowWindow(slot.hwnd, visible ? SW_SHOW : SW_HIDE);
}

bool ControlSet::Enabled(ControlIndex index) const {
  const Slot& slot = SlotOf(index);
  if (slot.waiting) return slot.waiting->enabled;
  return ::IsWindowEnabled(slot.hwnd) != FALSE;
}

void ControlSet::SetEnabled(ControlIndex index, bool enabled) {
  Slot& slot = SlotOf(index);
  if (slot.waiting) {
    slot.waiting->enabled = enabled;
    return;
  }
  ::EnableWindow(slot.hwnd, enabled);
}

void ControlSet::SetReadOnly(ControlIndex index, bool read_only) {
  Slot& slot = SlotOf(index);
  if (slot.waiting) {
    slot.waiting->read_only = read_only;
    return;
  }
  ::SendMessageW(slot.hwnd, EM_SETREADONLY, read_only, 0);
}

void ControlSet::SetMaxLength(ControlIndex index, int length) {
  Slot& slot = SlotOf(index);
  if (slot.waiting) {
    slot.waiting->max_length = length;
    return;
  }
  ::SendMessageW(slot.hwnd, EM_SETLIMITTEXT, static_cast<WPARAM>(length > 0 ? length : 0x7FFFFFFE),
                 0);
}

bool ControlSet::Checked(ControlIndex index) const {
  const Slot& slot = SlotOf(index);
  if (slot.waiting) return slot.waiting->checked;
  return ::SendMessageW(slot.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void ControlSet::SetChecked(ControlIndex index, bool checked) {
  Slot& slot = SlotOf(index);
  if (slot.waiting) {
    slot.waiting->checked = checked;
    return;
  }
  ::SendMessageW(slot.hwnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

int ControlSet::ListIndex(ControlIndex index) const {
  const Slot& slot = SlotOf(index);
  if (slot.waiting) return slot.waiting->list_index;
  return static_cast<int>(::SendMessageW(slot.hwnd, CB_GETCURSEL, 0, 0));
}

void ControlSet::SetListIndex(ControlIndex index, int entry) {
  Slot& slot = SlotOf(index);
  if (slot.waiting) {
    slot.waiting->list_index = entry;
    return;
  }
  ::SendMessageW(slot.hwnd, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
}

void ControlSet::SetTextColour(ControlIndex index, Colour colour) {
  Slot& slot = SlotOf(index);
  if (slot.colour == colour) return;
  slot.colour = colour;
  if (!slot.hwnd) return;
  // A label paints its text over its background without erasing it first.
  ::InvalidateRect(slot.hwnd, nullptr, Record(index).kind != ControlKind::Label);
}

void ControlSet::Place(ControlIndex index, const TwipRect& rect) {
  Slot& slot = SlotOf(index);
  const ControlRecord& r = Record(index);
  if (r.kind == ControlKind::Shape) {
    slot.rect = rect;
    ::InvalidateRect(window_, nullptr, TRUE);
    return;
  }
  if (!slot.hwnd) {
    slot.rect = rect;
    return;
  }
  const RECT place = PixelRect(r.kind, rect);
  // A layout places most controls where they already stand: under Wine each move is a call to
  // its server, and a window's first layouts made some sixty of them for nothing.
  RECT now{};
  ::GetWindowRect(slot.hwnd, &now);
  ::MapWindowPoints(HWND_DESKTOP, ::GetParent(slot.hwnd), reinterpret_cast<POINT*>(&now), 2);
  const bool placed = now.left == place.left && now.top == place.top;
  // A control moved is drawn afresh where it lands: the pixels the system would carry over from
  // its old place are not all its own while a layout moves its neighbours too (a status field
  // moved and widened on maximising showed one character of its text).
  constexpr UINT kMove = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS;
  if (r.Is(ControlStyle::FitText)) {
    if (!placed)
      ::SetWindowPos(slot.hwnd, nullptr, place.left, place.top, 0, 0, kMove | SWP_NOSIZE);
    return;
  }
  if (!placed || now.right - now.left != place.right - place.left ||
      now.bottom - now.top != place.bottom - place.top)
    ::SetWindowPos(slot.hwnd, nullptr, place.left, place.top, place.right - place.left,
                   place.bottom - place.top, kMove);
  if (GrowsToText(r)) WidenToText(slot.hwnd);
}

bool ControlSet::AnswerColours(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  if (message != WM_CTLCOLORSTATIC && message != WM_CTLCOLOREDIT && message != WM_CTLCOLORBTN)
    return false;
  const HBRUSH brush = Colours(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
  if (!brush) return false;
  *result = reinterpret_cast<LRESULT>(brush);
  return true;
}

HBRUSH ControlSet::Colours(HDC dc, HWND control) {
  const std::optional<ControlIndex> index = IndexOf(control);
  if (!index) return nullptr;
  const ControlRecord& r = Record(*index);
  const std::optional<Colour>& colour = SlotOf(*index).colour;
  switch (r.kind) {
    case ControlKind::TextBox:
    case ControlKind::MultiLineBox:
      if (!colour) return nullptr;
      ::SetTextColor(dc, Ref(*colour));
      ::SetBkColor(dc, ::GetSysColor(COLOR_WINDOW));
      return ::GetSysColorBrush(COLOR_WINDOW);
    case ControlKind::DropDownList:
      return nullptr;
    case ControlKind::Line:
      return BrushFor(colour ? Ref(*colour) : ::GetSysColor(COLOR_SCROLLBAR));
    default: {
      ::SetTextColor(dc, colour ? Ref(*colour) : ::GetSysColor(COLOR_BTNTEXT));
      ::SetBkMode(dc, TRANSPARENT);
      if (r.background) {
        ::SetBkColor(dc, Ref(*r.background));
        return BrushFor(Ref(*r.background));
      }
      ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
      return ::GetSysColorBrush(COLOR_BTNFACE);
    }
  }
}

bool ControlSet::ShowsHand(HWND control) const {
  const std::optional<ControlIndex> index = IndexOf(control);
  return index && Record(*index).Is(ControlStyle::Hand);
}

void ControlSet::PaintShapes(HDC dc) const {
  for (std::size_t i = 0; i < table_.size(); ++i) {
    if (table_[i].kind != ControlKind::Shape) continue;
    const RECT r = ToPixelRect(slots_[i].rect);
    const std::optional<Colour>& colour = slots_[i].colour;
    ::FillRect(dc, &r, BrushFor(colour ? Ref(*colour) : ::GetSysColor(COLOR_WINDOW)));
  }
}

}  // namespace norvella::win
