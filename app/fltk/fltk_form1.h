// The main window Form1 with FLTK: built from the tables of Form1's
// description, it is the window that the commands speak to. A click on
// Button1 or Button2 (or Space or Enter on the focused button) runs the
// action bound to it from start to end inside the click's dispatch.
#ifndef VODOSBOR_APP_FLTK_FLTK_FORM1_H_
#define VODOSBOR_APP_FLTK_FLTK_FORM1_H_

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Scroll.H>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/fltk/fltk_controls.h"
#include "app/throttled_caption.h"
#include "commands/command_window.h"

namespace vodosbor {

class FltkForm1 : public CommandWindow {
 public:
  // application_title is 8-bit text: the caption of both boxes and the name
  // that the desktop shows for the program's icon.
  explicit FltkForm1(std::string_view application_title);
  ~FltkForm1() override;
  FltkForm1(const FltkForm1&) = delete;
  FltkForm1& operator=(const FltkForm1&) = delete;

  void OnButton1(std::function<void()> action) { button1_action_ = std::move(action); }
  void OnButton2(std::function<void()> action) { button2_action_ = std::move(action); }

  // Shows the window at its place with the focus in Edit1. Under a window
  // manager the frame then takes the outer place and size, the client area
  // what is left inside it.
  void Show();

  // CommandWindow. A field holding a character that Windows-1251 cannot hold
  // makes FolderText or NameText fail, so that a command ends with the error
  // box at its first step, before it has done anything.
  std::string FolderText() override;
  std::string NameText() override;
  void SetScriptStatus(std::string_view text) override;
  void SetCentreStatus(std::string_view text) override;
  void SetCaption(std::string_view text) override;
  void ShowMessage(std::string_view text) override;
  void ShowError(std::string_view text) override;

  // The widgets, by their names in Form1, for tests.
  Fl_Double_Window& Window() { return *window_; }
  Fl_Scroll& ClientArea() { return *client_area_; }
  Fl_Widget* Control(std::string_view name);

 private:
  class TabbingClientArea;

  void BuildControls();
  static void FitToFrame(void* form);
  void Run(const std::function<void()>& action);
  void DrawCaption(const std::string& text);
  static void CloseRequested(Fl_Widget* window, void* form);
  static void Button1Clicked(Fl_Widget* button, void* form);
  static void Button2Clicked(Fl_Widget* button, void* form);

  std::string icon_label_;  // the application title as UTF-8, kept for FLTK
  std::unique_ptr<Fl_Double_Window> window_;
  Fl_Scroll* client_area_ = nullptr;
  std::vector<std::pair<std::string_view, Fl_Widget*>> controls_;
  Fl_Input* edit1_ = nullptr;
  Fl_Input* edit2_ = nullptr;
  TextLabel* label4_ = nullptr;
  TextLabel* label5_ = nullptr;
  std::unique_ptr<Fl_RGB_Image> icon_;
  ThrottledCaption caption_;
  std::function<void()> button1_action_;
  std::function<void()> button2_action_;
  int frame_checks_ = 0;
};

}  // namespace vodosbor

#endif  // VODOSBOR_APP_FLTK_FLTK_FORM1_H_
