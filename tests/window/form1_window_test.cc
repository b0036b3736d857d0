// The FLTK main window in-process, under the test's own X server: what a
// user cannot see from outside of it — label texts and sizes, the tab order,
// the keys that press buttons, the boxes' texts, and the scroll bars.
// googletest first: X11's headers, which FLTK's bring in, define None and Bool.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <functional>
#include <string>
#include <vector>

#include "app/fltk/fltk_boxes.h"
#include "app/fltk/fltk_controls.h"
#include "app/fltk/fltk_form1.h"
#include "app/fltk/fltk_look.h"
#include "app/form1_description.h"
#include "tests/window/box_watch.h"
#include "text/failures.h"

namespace vodosbor {
namespace {

// "Vodosbor" as the application title, in 8-bit text.
const char kTitle[] = "Vodosbor";

// Each test gets a fresh window. The button callbacks count every press and then run button1_ or
// button2_ if a test has set one.
class Form1WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<FltkForm1>(kTitle);
    // The count goes up before the optional action, so a test can check that a key pressed no
    // button even when no action is set.
    form_->OnButton1([this] { ++button1_runs_; if (button1_) button1_(); });
    form_->OnButton2([this] { ++button2_runs_; if (button2_) button2_(); });
    form_->Show();
    // Settling after Show means the window is mapped and drawn before any test reads sizes or
    // focus.
    Settle();
  }
  void TearDown() override {
    form_->Window().hide();
    // Settling after hide lets the unmap finish before the next test shows its own window.
    Settle();
  }

  // Lets FLTK handle what is pending and draw.
  // Lets the window and the X server agree: every request answered, every
  // event handled and every damaged widget drawn, several times over, since a
  // loaded machine may answer a configure or an expose late.
  static void Settle() {
    for (int i = 0; i < 10; ++i) {
      Fl::flush();
      // XSync with False waits until the server has handled every request, and keeps the pending
      // events for Fl::wait to read.
      XSync(fl_display, False);
      Fl::wait(0.01);
    }
    // A last flush draws whatever the final wait damaged.
    Fl::flush();
  }

  // The key goes to the window, not to a widget, so the focus decides which control gets it, as
  // with a real keyboard.
  void PressKey(int key, int state = 0) { SendKey(form_->Window(), key, state); }

  // Use this only with names of TextLabel controls.
  TextLabel& Label(const char* name) { return *dynamic_cast<TextLabel*>(form_->Control(name)); }
  Fl_Widget& Control(const char* name) { return *form_->Control(name); }

  std::unique_ptr<FltkForm1> form_;
  int button1_runs_ = 0;
  int button2_runs_ = 0;
  std::function<void()> button1_;
  std::function<void()> button2_;
};

TEST_F(Form1WindowTest, ControlsStandWhereTheDescriptionPutsThem) {
  for (const ControlDescription& control : kForm1Controls) {
    SCOPED_TRACE(std::string(control.name));
    Fl_Widget* widget = form_->Control(control.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->x(), control.left);
    EXPECT_EQ(widget->y(), control.top);
    // Labels size themselves to their text, as a later test checks, so only their positions are
    // compared with the description.
    if (control.kind != ControlKind::kLabel) {
      EXPECT_EQ(widget->w(), control.width);
      EXPECT_EQ(widget->h(), control.height);
    }
  }
  EXPECT_EQ(form_->Window().x(), 620);
  EXPECT_EQ(form_->Window().y(), 207);
  EXPECT_EQ(form_->Window().w(), 256);
  EXPECT_EQ(form_->Window().h(), 245);
  // The caption is not the constructor's title. The box tests show that the boxes use that title.
  EXPECT_STREQ(form_->Window().label(), "ВОДОСБОР");
}

TEST_F(Form1WindowTest, TextsAtStart) {
  struct Case {
    const char* name;
    const char* text;  // UTF-8, as the screen shows it
  } cases[] = {
      {"Label1", "ОПРЕДЕЛЕНИЕ ЦЕНТРА ВОДОСБОРА"},
      {"Label2", "Путь и имя BLN-файла контура"},
      {"Label3", ".bln"},
      {"Label4", ""},
      {"Label5", ""},
      {"Label7", "vodosbor.test"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Label(c.name).Text(), c.text) << c.name;
  }
  EXPECT_STREQ(dynamic_cast<Fl_Input&>(Control("Edit1")).value(), "c:\\bas\\");
  EXPECT_STREQ(dynamic_cast<Fl_Input&>(Control("Edit2")).value(), "1");
  EXPECT_STREQ(Control("Button1").label(), "Создание script-файла");
  EXPECT_STREQ(Control("Button2").label(), "Расчет координат центра водосбора");
}


TEST_F(Form1WindowTest, LabelsTakeTheSizeOfTheirTextOnOneLine) {
  // DejaVu Sans at 11 pixels: the bold title is 233 pixels wide, so it fits
  // the client area (at 12 pixels it would not); one line is 14 pixels high.
  EXPECT_EQ(Label("Label1").w(), 233);
  EXPECT_EQ(Label("Label2").w(), 183);
  for (const char* name : {"Label1", "Label2", "Label3", "Label7"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Label(name).h(), 14);
    // Each label must end within the window's width, so none pushes the client area into scrolling
    // at start.
    EXPECT_LE(Label(name).x() + Label(name).w(), form_->Window().w());
  }
  EXPECT_EQ(Label("Label4").w(), 0);  // empty: shows nothing

  TextLabel& status = Label("Label4");
  // SetScriptStatus takes Windows-1251 bytes, while Text() gives UTF-8 as the screen shows it.
  form_->SetScriptStatus("\xD4\xE0\xE9\xEB c:\\bas\\1.bas c\xEE\xE7\xE4\xE0\xED.");
  EXPECT_EQ(status.Text(), "Файл c:\\bas\\1.bas cоздан.");
  int short_width = status.w();
  form_->SetScriptStatus("\xD4\xE0\xE9\xEB c:\\bas\\catchments\\upper river\\1.bas c\xEE\xE7\xE4\xE0\xED.");
  EXPECT_GT(status.w(), short_width);
  EXPECT_EQ(status.h(), 14);  // never wraps
  EXPECT_EQ(status.x(), 8);
  EXPECT_EQ(status.y(), 120);
  form_->SetScriptStatus("\xD4\xE0\xE9\xEB c:\\bas\\1.bas c\xEE\xE7\xE4\xE0\xED.");
  // The width is measured again on each set, so it shrinks as well as grows.
  EXPECT_EQ(status.w(), short_width);
  // Each command writes its own label only.
  EXPECT_EQ(Label("Label5").Text(), "");
  form_->SetCentreStatus("\xD4\xE0\xE9\xEB c:\\bas\\1_c.txt c\xEE\xE7\xE4\xE0\xED.");
  EXPECT_EQ(Label("Label5").Text(), "Файл c:\\bas\\1_c.txt cоздан.");
  EXPECT_EQ(status.Text(), "Файл c:\\bas\\1.bas cоздан.");
}

TEST_F(Form1WindowTest, TextIsShownAsItIsWithoutSymbolsOrShortcuts) {
  // FLTK reads "@" and "&" in its own labels; a folder may hold both.
  form_->SetCentreStatus("@-> &x");
  EXPECT_EQ(Label("Label5").Text(), "@-> &x");
  fl_font(kWindowFont, kWindowFontSize);
  // The width is what fl_width gives for the literal characters in the window font, rounded to the
  // nearest pixel. If FLTK read "@" or "&" as markup, the width would differ.
  EXPECT_EQ(Label("Label5").w(), static_cast<int>(fl_width("@-> &x") + 0.5));
}

TEST_F(Form1WindowTest, FirstFocusAndTabOrder) {
  // The list ends with Edit1 again, so the last Tab checks the wrap from Button2. Index 0 is the
  // first focus, checked just below.
  const char* forward[] = {"Edit1", "Edit2", "Button1", "Button2", "Edit1"};
  EXPECT_EQ(Fl::focus(), &Control("Edit1"));
  for (size_t i = 1; i < std::size(forward); ++i) {
    PressKey(FL_Tab);
    EXPECT_EQ(Fl::focus(), &Control(forward[i])) << "Tab to " << forward[i];
  }
  const char* backward[] = {"Edit1", "Button2", "Button1", "Edit2", "Edit1"};
  for (size_t i = 1; i < std::size(backward); ++i) {
    // Shift is passed as the event state, the way FLTK reports Shift+Tab.
    PressKey(FL_Tab, FL_SHIFT);
    EXPECT_EQ(Fl::focus(), &Control(backward[i])) << "Shift+Tab to " << backward[i];
  }
}

TEST_F(Form1WindowTest, ArrowsStayInAFieldAndMoveBetweenButtons) {
  PressKey(FL_Down);
  PressKey(FL_Right);
  // Arrow keys in Edit1 move the cursor only, so the focus stays in the field.
  EXPECT_EQ(Fl::focus(), &Control("Edit1"));
  Control("Button1").take_focus();
  PressKey(FL_Down);
  EXPECT_EQ(Fl::focus(), &Control("Button2"));
  PressKey(FL_Up);
  EXPECT_EQ(Fl::focus(), &Control("Button1"));
}

TEST_F(Form1WindowTest, SpaceOrEnterPressesTheFocusedButtonAndNothingElse) {
  // The counters are reset for each key. The key is pressed first in both fields and then on each
  // button.
  for (int key : {int{' '}, int{FL_Enter}, int{FL_KP_Enter}}) {
    SCOPED_TRACE(key);
    button1_runs_ = button2_runs_ = 0;
    Control("Edit1").take_focus();
    PressKey(key);
    Control("Edit2").take_focus();
    PressKey(key);
    EXPECT_EQ(button1_runs_ + button2_runs_, 0) << "a key in an edit field started a command";
    Control("Button1").take_focus();
    PressKey(key);
    EXPECT_EQ(button1_runs_, 1);
    Control("Button2").take_focus();
    PressKey(key);
    EXPECT_EQ(button2_runs_, 1);
    // Pressing Button2 must not run Button1 a second time.
    EXPECT_EQ(button1_runs_, 1);
  }
}

TEST_F(Form1WindowTest, EscapeLeavesTheMainWindowOpen) {
  PressKey(FL_Escape);
  // Escape must not close the main window.
  EXPECT_TRUE(form_->Window().shown());
}

TEST_F(Form1WindowTest, FieldsGiveWindows1251Text) {
  auto& folder = dynamic_cast<Fl_Input&>(Control("Edit1"));
  auto& name = dynamic_cast<Fl_Input&>(Control("Edit2"));
  folder.value(" d:\\Бассейны\\ ");
  name.value("Ока №1");
  // The spaces at both ends are kept, not trimmed.
  EXPECT_EQ(form_->FolderText(), " d:\\\xC1\xE0\xF1\xF1\xE5\xE9\xED\xFB\\ ");
  EXPECT_EQ(form_->NameText(), "\xCE\xEA\xE0 \xB9\x31");
}

TEST_F(Form1WindowTest, AFieldThatWindows1251CannotHoldRefusesTheCommand) {
  struct Case {
    const char* folder;
    const char* name;
    // Both messages are in Windows-1251 bytes. The first case fails in FolderText, so NameText
    // never runs. The second case passes FolderText and fails in NameText.
    std::string message;  // of the failure that the command meets
  } cases[] = {
      {"c:\\水\\", "1",
       "\xC2 \xEF\xF3\xF2\xE8 \xEA \xF4\xE0\xE9\xEB\xF3 \xE5\xF1\xF2\xFC \xE7\xED\xE0\xEA, "
       "\xEA\xEE\xF2\xEE\xF0\xEE\xE3\xEE \xED\xE5\xF2 \xE2 \xEA\xEE\xE4\xE8\xF0\xEE\xE2\xEA\xE5 "
       "Windows-1251"},
      {"c:\\bas\\", "1\xE2\x82\xAC\xE2\x80\xB0\xF0\x9F\x8C\x8A",  // "1€‰🌊": only the wave is missing
       "\xC2 \xE8\xEC\xE5\xED\xE8 \xF4\xE0\xE9\xEB\xE0 \xE5\xF1\xF2\xFC \xE7\xED\xE0\xEA, "
       "\xEA\xEE\xF2\xEE\xF0\xEE\xE3\xEE \xED\xE5\xF2 \xE2 \xEA\xEE\xE4\xE8\xF0\xEE\xE2\xEA\xE5 "
       "Windows-1251"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder + std::string(" ") + c.name);
    dynamic_cast<Fl_Input&>(Control("Edit1")).value(c.folder);
    dynamic_cast<Fl_Input&>(Control("Edit2")).value(c.name);
    // The message stays empty if neither call throws, and then the comparison fails.
    std::string message;
    try {
      form_->FolderText();
      form_->NameText();
    } catch (const Failure& failure) {
      message = failure.Message();
    }
    EXPECT_EQ(message, c.message);
  }
}

TEST_F(Form1WindowTest, MessageBoxClosesWithEnterSpaceOrEscape) {
  // All three keys must close the box themselves, which forced_shut false confirms.
  for (int key : {int{FL_Enter}, int{' '}, int{FL_Escape}}) {
    SCOPED_TRACE(key);
    SeenBox seen = WatchBox(
        [this] { form_->ShowMessage("\xD4\xE0\xE9\xEB \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED"); }, key);
    EXPECT_TRUE(seen.opened);
    EXPECT_FALSE(seen.forced_shut);
    // The box's title is kTitle, the title given to the window's constructor.
    EXPECT_EQ(seen.title, "Vodosbor");
    EXPECT_EQ(seen.text, "Файл не найден");
    EXPECT_EQ(seen.icon, BoxIcon::kNone);
    EXPECT_TRUE(form_->Window().shown());
  }
}

TEST_F(Form1WindowTest, ErrorBoxShowsItsTextWithTheStopIcon) {
  SeenBox seen = WatchBox([this] { form_->ShowError("'1,5' is not a valid floating point value."); },
                          FL_Enter);
  EXPECT_TRUE(seen.opened);
  EXPECT_FALSE(seen.forced_shut);
  EXPECT_EQ(seen.title, "Vodosbor");
  EXPECT_EQ(seen.text, "'1,5' is not a valid floating point value.");
  EXPECT_EQ(seen.icon, BoxIcon::kStop);
}

TEST_F(Form1WindowTest, WhileABoxIsOpenTheWindowTakesNoClicksAndGetsItsFocusBack) {
  Control("Button2").take_focus();
  SeenBox seen = WatchBox(
      [this] {
        // The timeout is armed inside open, just before the box opens, so it fires during the
        // box's modal loop.
        Fl::add_timeout(0.005, [](void* data) {
          // A click on Button1 while the box is open.
          auto* form = static_cast<FltkForm1*>(data);
          Fl_Widget* button = form->Control("Button1");
          // The point lies 5 pixels inside the button, and both window and root coordinates are
          // set, as a real press would give.
          Fl::e_x = Fl::e_x_root = button->x() + 5;
          Fl::e_y = Fl::e_y_root = button->y() + 5;
          Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
          Fl::e_state = FL_BUTTON1;
          // A push followed by a release makes a whole click.
          Fl::handle(FL_PUSH, &form->Window());
          Fl::e_state = 0;
          Fl::handle(FL_RELEASE, &form->Window());
        }, form_.get());
        form_->ShowMessage("x");
      },
      FL_Enter);
  EXPECT_TRUE(seen.opened);
  EXPECT_EQ(button1_runs_, 0);
  // After the box closes, the focus is back on the button that had it before.
  EXPECT_EQ(Fl::focus(), &Control("Button2"));
}

TEST_F(Form1WindowTest, ScrollBarsAppearWhenAControlReachesBeyondTheClientArea) {
  Fl_Scroll& area = form_->ClientArea();
  Settle();
  EXPECT_FALSE(area.hscrollbar.visible());
  EXPECT_FALSE(area.scrollbar.visible());

  std::string long_status = "\xD4\xE0\xE9\xEB ";
  // Twelve ten-character segments make the label wider than the 256-pixel window, but they add no
  // height.
  for (int i = 0; i < 12; ++i) long_status += "catchment\\";
  long_status += "1_c.txt c\xEE\xE7\xE4\xE0\xED.";
  form_->SetCentreStatus(long_status);
  Settle();
  EXPECT_TRUE(area.hscrollbar.visible());
  EXPECT_FALSE(area.scrollbar.visible());
  EXPECT_EQ(form_->Window().w(), 256);  // the window does not grow

  form_->SetCentreStatus("\xD4\xE0\xE9\xEB 1_c.txt c\xEE\xE7\xE4\xE0\xED.");
  Settle();
  // Once the text is short again, the horizontal bar goes away.
  EXPECT_FALSE(area.hscrollbar.visible());

  // A smaller window: the buttons reach beyond it, and they keep their places.
  form_->Window().size(200, 150);
  Settle();
  // At 200 by 150, Button2 is 233 wide and starts at y 144, so it fits in neither direction.
  EXPECT_TRUE(area.hscrollbar.visible());
  EXPECT_TRUE(area.scrollbar.visible());
  EXPECT_EQ(Control("Button2").w(), 233);
  EXPECT_EQ(Control("Button2").y(), 144);
}

TEST_F(Form1WindowTest, CaptionLeavesTheLastRowNumberWhenTheCommandEnds) {
  button2_ = [this] {
    // Whatever the caption draws along the way, the label after the callback must be the last of
    // the 300000 values set.
    for (int row = 0; row < 300000; ++row) form_->SetCaption(std::to_string(row));
  };
  dynamic_cast<Fl_Button&>(Control("Button2")).do_callback();
  EXPECT_STREQ(form_->Window().label(), "299999");
}

TEST_F(Form1WindowTest, CaptionIsCurrentWhenAFailureOpensTheErrorBox) {
  std::string caption_seen;
  button2_ = [this, &caption_seen] {
    form_->SetCaption("0");
    form_->SetCaption("1");
    SeenBox seen = WatchBox([this] { form_->ShowError("Invalid floating point operation."); },
                            FL_Enter);
    // The label is read inside the callback, after the box has closed but before the command ends.
    // The caption must already show the value set before the box opened.
    caption_seen = form_->Window().label();
  };
  dynamic_cast<Fl_Button&>(Control("Button2")).do_callback();
  EXPECT_EQ(caption_seen, "1");
}

}  // namespace
}  // namespace vodosbor
