#pragma once
// The main window's shell: everything around the calculation on the main
// window. The command set (actions with their shortcuts, the menu items,
// tool buttons and clear buttons that run them), the project file commands
// with their questions and messages, the one close confirmation, the idle
// step that applies a pending language and selects the saved list texts
// again, the home-made menu bar and the bottom bar that shows hints, and the
// way to the language dialog, the help window, the about box, the skins and
// the printed report.
//
// The desktop program is a view over the windows of the Application: it
// shows the form model, forwards the user's events to the shell (the
// commands of the model run through Command::Execute, everything else
// through the methods below), and implements UiServices. It decides
// nothing, computes nothing and holds no message text of its own.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "forms/form.h"
#include "localisation/form_roboczy.h"
#include "report/page.h"
#include "shell/menu_bar.h"
#include "shell/ui_services.h"

namespace zorvan::shell {

// The maker's addresses: the bottom bar shows the contact line as the main
// window's own hint, in bold (it holds the web domain), and a click on the
// bar opens the web address; the about box writes to the mail address.
struct MakerSettings {
  // The maker's name and postal address, on the printed report's header.
  std::string Name = "ZORVAN TERMOWAL";
  std::string PostalAddress = "ul. Przykładowa 1, 00-001 Warszawa";
  std::string WebAddress = "https://www.zorvan.example/";
  std::string WebDomain = "zorvan.example";
  // The about box's design names the same address in its hint.
  std::string MailAddress = zorvan::MakerMailAddress;
  std::string ContactLine = "ZORVAN TERMOWAL · www.zorvan.example · biuro@zorvan.example";
};

// The maker's texts of the printed report's header pictures.
report::MakerTexts ReportMakerTexts(const MakerSettings& settings);

// The project name of a calculation never opened or saved; Save asks for a
// name while the project still has it.
inline constexpr std::string_view kUntitledProject = "BezNazwy.Zrv";

// The type list of the open and save dialogs.
std::vector<FileFilter> ProjectFileFilters();

// The face of the main window's font, in which both bars are drawn and the
// menu bar's words are measured.
inline constexpr std::string_view kWindowFontFace = "Tahoma";

// The popup menu a press on the menu bar opens, and where: its top-left
// corner in screen coordinates.
struct MenuPopup {
  MenuBarMenu which;
  forms::Component* menu;  // one of the main window's PopupMenu... components
  int x;
  int y;
};

// What a view needs to draw one of the two owner-drawn bars: fill the
// panel's rectangle enlarged by one pixel on every side with `brush`, then
// write `text` in `font` and `font_colour` at the rectangle's left and top.
struct BarDrawing {
  std::string text;
  forms::Colour brush;
  forms::Colour font_colour;
  Font font;
};

enum class MouseButton { Left, Right, Middle };

// Where the skin is kept in the user's settings.
inline constexpr std::string_view kSkinSettingGroup = "Konfiguracja";
inline constexpr std::string_view kSkinSettingKey = "Koszulka";
// The skin of a first start: the plain system look.
inline constexpr std::string_view kDefaultSkin = "Windows";

// What a skin does to the main window beyond its look: which logo shows, the
// text colour of the object description, and the colours of the date
// picker, which the look does not paint.
struct SkinLook {
  bool dark_logo;
  forms::Colour object_text;
  forms::Colour picker_text;
  forms::Colour picker_ground;
};
// The row of the skin named `style`, compared exactly: "Diamond",
// "Obsidian", "Glossy" and "Metropolis UI Blue" have rows of their own;
// every other name, "Windows" included, has the light logo and the window
// text colour on white.
SkinLook SkinLookOf(std::string_view style);

class Shell {
 public:
  // Wires the shell's handlers into the windows of `app` and sets the date
  // picker to the moment of start-up. Make it right after the Application,
  // before the first idle step.
  Shell(Application& app, UiServices& services, MakerSettings settings = {});
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // ----- Events the view forwards -----

  // The application has become idle (no user event waiting). Cheap when no
  // language application is due; the view may call it as often as it likes.
  void ApplicationEventsIdle();

  // A key pressed while the main window is active, with its portable text
  // ("Ctrl+O", "Alt+F4", "F1", as the actions' shortcuts are written):
  // runs the main window's action with that shortcut, also from inside an
  // edit. False when no action has it (the view then handles the key as
  // usual).
  bool KeyShortCut(std::string_view key);

  // The close button of `window` (or the system's close key on it). The
  // view never closes a window itself: it ignores the system's close and
  // calls this; the shell then closes the window through
  // UiServices::CloseWindow, or not. For the main window this is the close
  // confirmation; for the language dialog it is its Cancel. True when the
  // window was closed.
  bool CloseRequested(forms::Form& window);

  // A press of any mouse button on the menu bar, `x` pixels from its left
  // edge, with the main window's top-left corner at (`window_left`,
  // `window_top`) on the screen: the popup menu to open and where.
  MenuPopup StatusBarMenuMouseDown(MouseButton button, int x, int window_left, int window_top);
  // The menu bar from the keyboard, as native menu bars are worked: "F10"
  // opens the first menu; "Left" and "Right" while `open` is showing open
  // the menu beside it, round the ends. Each opens where a press on its word
  // would. Nothing for another key.
  std::optional<MenuPopup> StatusBarMenuKey(std::string_view key, std::optional<MenuBarMenu> open, int window_left,
                                            int window_top);

  // A click on the bottom bar: the maker's web address opens.
  void StatusBarClick();

  // The mouse has moved over `component` of `window` (nullptr: the window's
  // own area), or over no window of the program (`window` nullptr). The
  // bottom bar shows the hint that applies there.
  void MouseOver(const forms::Form* window, const forms::Component* component);

  // A mouse press on the language dialog's button bar (Panel2) with the
  // Shift and Ctrl keys as they were: both held shows the working window.
  void Panel2MouseDown(bool shift, bool ctrl);

  // The end of the program, after the main window has closed: the state
  // file is saved, as the working window's destruction saves it, then the
  // skin in force, as the main window's destruction stores it. A state file
  // that cannot be written is reported when `tell_user` is set; the system
  // ending the program (a logout) waits for no answer.
  void Shutdown(bool tell_user = true);
  // Saves the state file as the end of the program does, and nothing else;
  // a language dialog still open is left by its Cancel. True when written
  // (or when the run keeps no state file).
  bool SaveState();

  // A click on the about box's panel or its picture: a new mail to the
  // maker ("mailto:" and the maker's address).
  void AboutBoxClick();

  // ----- Drawing data of the two bars -----
  BarDrawing MenuBarDrawing() const;
  BarDrawing StatusBarDrawing() const;
  // The font the menu bar is drawn in and its words are measured in.
  static Font MenuBarFont();

  // ----- The handlers -----

  void ActionOtworzExecute();
  void ActionZapiszExecute();
  void ActionZapiszJakoExecute();
  void ActionDrukujExecute();
  void ActionPomocExecute();
  void ActionUstawienieWersjiJezykowejExecute();
  void ActionOProgramieExecute();
  // One of the five tab actions: selects tab `tab` (0 to 4), moves the focus
  // to its first input and recalculates it.
  void TabAction(int tab);

  // The close confirmation, which every way of closing the main window goes
  // through: true when the user agrees.
  bool FormCloseQuery();
  // Closes the main window when the close confirmation agrees. True when it
  // closed.
  bool CloseMainWindow();

  // The places in the material, pipe and compensator lists of the
  // catalogue items chosen (the lists keep the catalogue's order in every
  // language); a chosen material with no pipe (it has no sizes, or the file
  // read names none) keeps its place alone. Nothing when the lists hold no
  // chosen material and pipe of the catalogue: before they are first
  // filled, when they hold the texts of a file read into them while empty.
  struct ListPicks {
    int material = -1, pipe = -1, compensator = -1;
  };
  std::optional<ListPicks> CataloguePicks() const;
  // Whether `picks` leave a list without the item the file last read names
  // (its text matched no item of the list, as a project of another
  // language), so that the texts are to be looked for in their language.
  bool TextReadUnfound(const ListPicks& picks) const;
  // The places of the list texts last read, found in the language they were
  // written in, when that is not the language about to be applied: that
  // language applied first and the texts selected in its lists. Nothing
  // when it is not installed, when the texts are blank, or when they name
  // no catalogue item in it either.
  std::optional<ListPicks> PicksOfTextsRead();
  // The popup of the menu whose word region `hit` is, below the bar.
  MenuPopup MenuPopupAt(const MenuBarHit& hit, int window_left, int window_top);
  // Widths of texts in the menu bar's font, as the view measures them.
  TextWidthFunction MenuBarTextWidth();

  // Selects again, after a language application has rebuilt the lists, what
  // they held: the catalogue items chosen, all three by their places, else
  // the list texts last read from a project or state file (the material's
  // and the pipe's change handlers run after theirs).
  void SelectSavedSelections(const std::optional<ListPicks>& picks);

  // The text of the bottom bar for a hint: " " and the hint, bold when it
  // holds the maker's web domain.
  void ApplicationEventsHint(const std::string& hint);

  // The hint that applies over `component` of `window`: its own, else that
  // of the nearest component it sits on that has one, else the window's own
  // hint, which for the main window is the maker's contact line. Over no
  // window, none.
  std::string ResolveHint(const forms::Form* window, const forms::Component* component) const;

  // ----- Skins -----

  // Puts the skin `name` on: the logo and colours of its row (SkinLookOf),
  // then its look through UiServices::SetStyle. A name the view has no look
  // for keeps the look in force and tells the user once, with the working
  // window's text and the name.
  void ZmianaKoszulki(const std::string& name);
  // Reads the stored skin ("Windows" when none is stored) and puts it on;
  // a stored value that cannot be read puts nothing on. Run once, while the
  // main window is made; a stored name no look has is told at the first
  // idle step, in the language it applies.
  void LoadSkinSetting();
  // Stores the name of the look in force; a failure is ignored.
  void SaveSkinSetting();
  // The name of the look in force, as the view names it.
  const std::string& ActiveSkin() const noexcept { return skin_; }

  // ----- The help window -----

  // Loads the manual of the language in force into the help window: the
  // document's lines (RTF or plain text), or the notice of the working
  // window's text, ": " and the manual's name when it cannot be read. Runs
  // each time the help window is shown.
  void LoadManual();
  // The print button: the manual as the help window shows it, through the
  // print dialog.
  void BitBtnDrukujPomocClick();
  const MakerSettings& Settings() const noexcept { return settings_; }


 private:
  TFormKompensacja& Main() const { return *app_.FormKompensacja; }
  const TFormRoboczy& Messages() const { return *app_.FormRoboczy; }
  void Wire();
  // Hides `window` in the model and has the view close it.
  void CloseWindow(forms::Form& window);
  void ShowModal(forms::Form& window);
  // ZmianaKoszulki without the message: false for a name with no look.
  bool PutOnSkin(const std::string& name);
  void TellUnknownSkin(const std::string& name);
  // Tells the catalogue lines the start left out, if any: the lists lack
  // what the engineer wrote there, and what stands beside them in the file
  // (a misspelt section header) may be read into another section.
  void TellRefusedCatalogueLines();

  Application& app_;
  UiServices& services_;
  MakerSettings settings_;
  // The bottom bar's text as designed, before any hint replaced it.
  std::string status_bar_design_;
  std::string skin_;
  // The stored skin that has no look, until the first idle step tells it.
  std::optional<std::string> unknown_stored_skin_;
  // Whether the first idle step has told the catalogue's refused lines.
  bool catalogue_told_ = false;
};

}  // namespace zorvan::shell
