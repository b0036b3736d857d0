/*
 * Builds the FLTK main window from the form description and acts as the window that the commands
 * use. The fields give the folder and the name as Windows-1251, two labels show the statuses, and
 * the boxes show messages and errors. Caption texts go to caption_ through Set, and caption_ draws
 * them through DrawCaption. The constructor opens the display and builds the window with its
 * scrolling client area, and BuildControls makes each described control, keeping the named ones
 * and the tab order. Show starts a timer that fits a window manager's frame to the described
 * place, and the button callbacks run their stored actions through Run.
 */
#include "app/fltk/fltk_form1.h"

#include <FL/Fl.H>
#include <FL/Fl_Pixmap.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/x.H>

#include <algorithm>
#include <optional>

#include "app/field_texts.h"
#include "app/fltk/fltk_boxes.h"
#include "app/fltk/fltk_look.h"
#include "app/form1_description.h"
#include "app/mainicon.xpm"
#include "text/code_page.h"
#include "text/failures.h"

namespace vodosbor {

// The client area: it scrolls when a control reaches beyond it, and moves
// the focus through the tab order with Tab and Shift+Tab, and with the arrow
// keys from a button. Arrows in an edit field stay in the field.
class FltkForm1::TabbingClientArea : public Fl_Scroll {
 public:
  TabbingClientArea(int width, int height) : Fl_Scroll(0, 0, width, height) {
    scrollbar.clear_visible_focus();
    hscrollbar.clear_visible_focus();
  }

  void SetTabOrder(std::vector<Fl_Widget*> order) { tab_order_ = std::move(order); }

  // Keys reach this handler only when the focused widget has not used them. Shift is allowed
  // through, so that Shift+Tab moves back. Arrows are consumed even when no button has the focus,
  // and are never passed on to Fl_Scroll.
  int handle(int event) override {
    if (event == FL_KEYBOARD && !(Fl::event_state() & (FL_CTRL | FL_ALT | FL_META))) {
      switch (Fl::event_key()) {
        case FL_Tab:
          MoveFocus((Fl::event_state() & FL_SHIFT) ? -1 : 1);
          return 1;
        case FL_Left:
        case FL_Up:
          if (FocusIsButton()) MoveFocus(-1);
          return 1;
        case FL_Right:
        case FL_Down:
          if (FocusIsButton()) MoveFocus(1);
          return 1;
        default:
          break;
      }
    }
    return Fl_Scroll::handle(event);
  }

 private:
  bool FocusIsButton() const { return dynamic_cast<Fl_Button*>(Fl::focus()) != nullptr; }

  // When the focus is outside the tab order, the first stop takes it; otherwise the step wraps
  // around, so with 4 stops, -1 from index 0 gives (0 - 1 + 4) % 4 = 3.
  void MoveFocus(int step) {
    auto count = static_cast<int>(tab_order_.size());
    auto found = std::find(tab_order_.begin(), tab_order_.end(), Fl::focus());
    int next = found == tab_order_.end() ? 0
                                         : (static_cast<int>(found - tab_order_.begin()) + step +
                                            count) % count;
    tab_order_[static_cast<size_t>(next)]->take_focus();
  }

  std::vector<Fl_Widget*> tab_order_;
};

namespace {
// How long the window looks for a window manager's frame after it is shown.
constexpr double kFrameCheckInterval = 0.05;
constexpr int kFrameChecks = 40;

// Cp1251FromUtf8 gives nullopt when a character has no Windows-1251 form, and the command is then
// refused with that field's text.
std::string TextOfField(const Fl_Input& field, std::string_view refusal) {
  std::optional<std::string> text = Cp1251FromUtf8(field.value());
  if (!text) throw Failure(std::string(refusal));
  return *text;
}
}  // namespace

FltkForm1::FltkForm1(std::string_view application_title)
    : icon_label_(ScreenText(application_title)),
      caption_(std::string(kForm1Window.caption),
               [this](const std::string& text) { DrawCaption(text); }) {
  // The display and the window fonts must be ready before any control is built, because a label
  // measures its text when it is made.
  fl_open_display();
  InstallWindowFonts();
  window_ = std::make_unique<Fl_Double_Window>(kForm1Window.left, kForm1Window.top,
                                               kForm1Window.width, kForm1Window.height);
  window_->copy_label(ScreenText(kForm1Window.caption).c_str());
  // The icon label's text is the member icon_label_, so it lasts as long as the form.
  window_->iconlabel(icon_label_.c_str());
  window_->xclass("vodosbor");
  window_->color(ToFlColor(kForm1Window.background));
  window_->labelfont(kWindowFont);
  window_->labelsize(kWindowFontSize);
  window_->callback(CloseRequested, this);

  client_area_ = new TabbingClientArea(kForm1Window.width, kForm1Window.height);
  client_area_->box(FL_FLAT_BOX);
  client_area_->color(ToFlColor(kForm1Window.background));
  BuildControls();
  client_area_->end();
  window_->end();
  // The controls keep their places when the window is resized; only the
  // client area follows the window, and scrolls.
  window_->resizable(client_area_);
  window_->size_range(32, 32);

  // The pixmap is turned into the RGB image icon_, which the form keeps after the local pixmap is
  // gone.
  Fl_Pixmap picture(mainicon_xpm);
  icon_ = std::make_unique<Fl_RGB_Image>(&picture);
  window_->icon(icon_.get());
}

// The frame timer holds this form's pointer, so it is removed before the form is destroyed.
FltkForm1::~FltkForm1() { Fl::remove_timeout(FitToFrame, this); }

void FltkForm1::BuildControls() {
  std::vector<std::pair<int, Fl_Widget*>> tab_stops;
  for (const ControlDescription& control : kForm1Controls) {
    Fl_Widget* widget = nullptr;
    std::string text = ScreenText(control.text);
    switch (control.kind) {
      case ControlKind::kLabel: {
        auto* label = new TextLabel(
            control.left, control.top,
            control.style == TextStyle::kBold ? kWindowBoldFont : kWindowFont, kWindowFontSize,
            ToFlColor(control.colour));
        label->SetText(text);
        widget = label;
        // Only these named controls are kept in members; every control also goes into controls_
        // for Control().
        if (control.name == "Label4") label4_ = label;
        if (control.name == "Label5") label5_ = label;
        break;
      }
      case ControlKind::kEdit: {
        auto* field = new Fl_Input(control.left, control.top, control.width, control.height);
        field->box(FL_DOWN_BOX);
        field->color(FL_WHITE);
        field->textfont(kWindowFont);
        field->textsize(kWindowFontSize);
        field->value(text.c_str());
        widget = field;
        if (control.name == "Edit1") edit1_ = field;
        if (control.name == "Edit2") edit2_ = field;
        break;
      }
      case ControlKind::kButton: {
        auto* button = new FormButton(control.left, control.top, control.width, control.height);
        button->copy_label(text.c_str());
        button->labelfont(kWindowFont);
        button->labelsize(kWindowFontSize);
        if (control.name == "Button1") button->callback(Button1Clicked, this);
        if (control.name == "Button2") button->callback(Button2Clicked, this);
        widget = button;
        break;
      }
    }
    controls_.emplace_back(control.name, widget);
    // Controls without a tab stop are left out, and the rest are sorted by their tab_order value,
    // so the order of the description does not matter.
    if (control.tab_order != kNoTabStop) tab_stops.emplace_back(control.tab_order, widget);
  }
  std::sort(tab_stops.begin(), tab_stops.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Fl_Widget*> order;
  for (const auto& stop : tab_stops) order.push_back(stop.second);
  static_cast<TabbingClientArea*>(client_area_)->SetTabOrder(std::move(order));
}

// Searches by name in creation order and returns nullptr when no control has that name.
Fl_Widget* FltkForm1::Control(std::string_view name) {
  for (const auto& [control_name, widget] : controls_) {
    if (control_name == name) return widget;
  }
  return nullptr;
}

void FltkForm1::Show() {
  window_->show();
  // The first field gets the focus once the window is shown.
  edit1_->take_focus();
  Fl::add_timeout(kFrameCheckInterval, FitToFrame, this);
}

void FltkForm1::FitToFrame(void* form) {
  // FLTK places the client area at the window's position. Under a window
  // manager the frame comes around it once the manager has taken the window;
  // then the frame is what stands at the place and has the size.
  auto* self = static_cast<FltkForm1*>(form);
  Fl_Window& window = *self->window_;
  // Until a manager frames the window, the decorated size equals the window's own size, and the
  // timer keeps checking every 0.05 s, at most 40 times (about two seconds).
  int frame_width = window.decorated_w() - window.w();
  int frame_height = window.decorated_h() - window.h();
  if (frame_width > 0 || frame_height > 0) {
    // A frame 8 wider and 31 taller gives 4-pixel sides and a 27-pixel top; the window then
    // shrinks by 8 by 31, so the whole frame covers the described rectangle.
    int side = frame_width / 2;          // the borders left and right
    int top = frame_height - side;       // title bar and top border
    window.resize(kForm1Window.left + side, kForm1Window.top + top,
                  kForm1Window.width - frame_width, kForm1Window.height - frame_height);
    return;
  }
  if (++self->frame_checks_ < kFrameChecks) Fl::repeat_timeout(kFrameCheckInterval, FitToFrame, form);
}

std::string FltkForm1::FolderText() { return TextOfField(*edit1_, texts::kFolderNotInCodePage); }

std::string FltkForm1::NameText() { return TextOfField(*edit2_, texts::kNameNotInCodePage); }

void FltkForm1::SetScriptStatus(std::string_view text) { label4_->SetText(ScreenText(text)); }

void FltkForm1::SetCentreStatus(std::string_view text) { label5_->SetText(ScreenText(text)); }

void FltkForm1::SetCaption(std::string_view text) { caption_.Set(text); }

void FltkForm1::DrawCaption(const std::string& text) {
  window_->copy_label(ScreenText(text).c_str());
  // Send the new caption to the window system now; input waits until the
  // command has ended.
  Fl::flush();
}

void FltkForm1::ShowMessage(std::string_view text) {
  caption_.Finish();
  ShowMessageBox(icon_label_, ScreenText(text));
}

void FltkForm1::ShowError(std::string_view text) {
  caption_.Finish();
  ShowErrorBox(icon_label_, ScreenText(text));
}

// An empty action does nothing, but the caption is finished in either case.
void FltkForm1::Run(const std::function<void()>& action) {
  if (action) action();
  caption_.Finish();
}

void FltkForm1::CloseRequested(Fl_Widget* window, void*) {
  // Escape closes dialogs, not the main window.
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  window->hide();
}

void FltkForm1::Button1Clicked(Fl_Widget*, void* form) {
  auto* self = static_cast<FltkForm1*>(form);
  self->Run(self->button1_action_);
}

void FltkForm1::Button2Clicked(Fl_Widget*, void* form) {
  auto* self = static_cast<FltkForm1*>(form);
  self->Run(self->button2_action_);
}

}  // namespace vodosbor
