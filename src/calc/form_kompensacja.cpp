/*
 * Builds the main calculation window from fixed tables and then wires its events. BuildComponents
 * walks kDesign in order: it creates each component under a parent that must already exist, and
 * stores it in the member named by the entry's slot. Only after the whole design exists does it
 * apply kCommands (shortcuts, image indices and action bindings, all looked up by name) and the
 * blink timer intervals. The row tables give each result grid its captions. FormCreate is separate
 * from the constructor: it resets the error label, the file name and the date, then runs the first
 * recalculation of the active tab.
 */
#include "calc/form_kompensacja.h"

#include <ctime>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <variant>

#include "catalogue/catalogue.h"
#include "localisation/translate_form.h"

namespace zorvan {

using namespace forms;

namespace {

// Commands: the caption and hint of each action, shared by the menu item and
// the tool button that show it.
const char* const kOtworz = "Otwórz...";
const char* const kOtworzHint = "Wczytanie projektu z dysku.";
const char* const kZapisz = "Zapisz";
const char* const kZapiszHint = "Zapisanie projektu na dysku.";
const char* const kZapiszJako = "Zapisz jako...";
const char* const kZapiszJakoHint = "Zapisanie projektu na dysku pod zmienioną nazwą.";
const char* const kDrukuj = "Drukuj";
const char* const kDrukujHint = "Wydrukowanie projektu.";
const char* const kKoniec = "Koniec";
const char* const kKoniecHint = "Zakończenie pracy programu.";
const char* const kPomoc = "Pomoc";
const char* const kPomocHint = "Instrukcja obsługi programu.";
// There is no shared caption for this command, only a hint, because its menu item and action carry
// different captions ("Zmiana wersji językowej" and "Ustawienie wersji językowej"). The same holds
// for kOProgramieHint, whose menu item reads "O programie" and whose action reads "O
// programie...".
const char* const kJezykHint = "Ustalenie wersji językowej.";
const char* const kOProgramieHint = "Informacje o programie, prawach autorskich, wersji...";
const char* const kCzyscObiektHint = "Wyczyszczenie pola opisu obiektu.";
const char* const kCzyscWykonalHint = "Wyczyszczenie pola opisu autora obliczeń.";
const char* const kCzyscLokalizacjaHint = "Wyczyszczenie pola opisu obliczanego odcinka rurociągu.";

// One hint shared by all six result grids. MakeComponent passes it to each ValueListEditor and
// also sets it again at the end of that method.
const char* const kGridHint = "Zestawienie wyników obliczeń.";
// Titles of the key column and the value column, passed with the row captions when each result
// grid is made.
const char* const kKeyTitle = "Wyznaczony parametr";
const char* const kValueTitle = "Wartość";

// Row captions of the six result tables; "-" marks a row the tab never fills.
const std::vector<std::string> kRowsL = {
    "Siła F1 [N]", "Siła F2 [N]", "Przemieszczenie x [mm]", "Naprężenie σ [MPa]",
    "Wykorzystanie naprężeń [%]", "Całkowita długość rury [m]", "Skuteczność kompensacji [%]",
    "Redukcja naprężeń [%]"};
// The U and Z tabs share this list; kResultRows points both ValueListEditorU and ValueListEditorZ
// at it.
const std::vector<std::string> kRowsUZ = {
    "-", "Siła F [N]", "Przemieszczenie x [mm]", "Naprężenie σ [MPa]",
    "Wykorzystanie naprężeń [%]", "Całkowita długość rury [m]", "Skuteczność kompensacji [%]",
    "Redukcja naprężeń [%]"};
// The no-compensation tab only fills force, stress and utilisation. Its other rows are "-", so
// they start with no value.
const std::vector<std::string> kRowsB = {
    "-", "Siła F [N]", "-", "Naprężenie σ [MPa]", "Wykorzystanie naprężeń [%]", "-", "-", "-"};
// Rows are numbered from 1. The bellows calculation fills rows 2, 3, 4, 5, 7 and 8, and leaves
// rows 1 and 6 as "-".
const std::vector<std::string> kRowsM = {
    "-", "Siła F [N]", "Przemieszczenie x [mm]", "Naprężenie σ [MPa]",
    "Wykorzystanie naprężeń [%]", "-", "Skuteczność kompensacji [%]", "Redukcja naprężeń [%]"};
// Same layout as kRowsL, except that row 3 holds both displacements of the 2Z tab.
const std::vector<std::string> kRows2Z = {
    "Siła F1 [N]", "Siła F2 [N]", "Przemieszczenie x1, x2 [mm]", "Naprężenie σ [MPa]",
    "Wykorzystanie naprężeń [%]", "Całkowita długość rury [m]", "Skuteczność kompensacji [%]",
    "Redukcja naprężeń [%]"};


// The member that holds a component, of the component's own type; nullptr
// for a component that only the design names (the unit labels).
using Slot = std::variant<Label* TFormKompensacja::*, Edit* TFormKompensacja::*, ComboBox* TFormKompensacja::*,
                          TabSheet* TFormKompensacja::*, forms::PageControl* TFormKompensacja::*,
                          ValueListEditor* TFormKompensacja::*, Image* TFormKompensacja::*,
                          Timer* TFormKompensacja::*, RichEdit* TFormKompensacja::*,
                          forms::DateTimePicker* TFormKompensacja::*, Command* TFormKompensacja::*,
                          Plain* TFormKompensacja::*, std::nullptr_t>;

// The window's design: every component in design order with the member that
// holds it, its kind, its parent (empty: the window itself), its caption (an
// edit's text) and its hint. Each length input has its label before it and
// its unit label ("m", or "°" for the angle) after it.
struct Design {
  // Holds a pointer to the member that receives the created component. The nullptr alternative
  // creates the component (so Find can reach it by name) without storing it in any member.
  Slot slot;
  // The component's name, used by Find both for parent lookups and for the kCommands entries.
  // Through ZV_C it is the member's own spelling.
  const char* name;
  Kind kind;
  // Must name a component that comes earlier in kDesign, or BuildComponents throws. An empty
  // string makes the window itself the parent.
  const char* parent;
  // The defaults let entries without text end after the parent, as the panels and timers do.
  const char* caption = "";
  const char* hint = "";
};

// Expands to the member pointer and the member's name as a string, filling slot and name together
// so the two cannot disagree.
#define ZV_C(member) &TFormKompensacja::member, #member

// Order matters in two ways. Each parent precedes its children. Tab sheets are added to
// PageControl in the order they appear here, so this order fixes each tab's page index (L, U, Z,
// no compensation, bellows, 2Z).
const Design kDesign[] = {
    // The bottom bar comes before the menu bar, so that the menu bar is the
    // last status bar a translation pass meets and its text is the one the
    // menu bar's hit-test measures.
    {ZV_C(StatusBar), Kind::StatusBar, "", "ZORVAN TERMOWAL"},
    {ZV_C(StatusBarMenu), Kind::StatusBar, "", ControlTranslator::kDesignMenuText},
    {ZV_C(PanelMenu), Kind::Panel, ""},
    // Image-only buttons: caption and hint are their actions'.
    {ZV_C(ToolBar), Kind::ToolBar, "PanelMenu"},
    {ZV_C(ToolButtonOtworz), Kind::ToolButton, "ToolBar", kOtworz, kOtworzHint},
    {ZV_C(ToolButtonZapisz), Kind::ToolButton, "ToolBar", kZapisz, kZapiszHint},
    {ZV_C(ToolButtonDrukuj), Kind::ToolButton, "ToolBar", kDrukuj, kDrukujHint},
    {ZV_C(ToolButtonPomoc), Kind::ToolButton, "ToolBar", kPomoc, kPomocHint},
    {ZV_C(Image_5), Kind::Image, "PanelMenu", "", "Przekroczone naprężenia w przewodzie."},
    {ZV_C(Image_7), Kind::Image, "PanelMenu", "", "Nieskuteczna kompensacja (<10%)."},
    {ZV_C(Image_81), Kind::Image, "PanelMenu", "", "Mała redukcja naprężeń (<10%)."},
    {ZV_C(Image_82), Kind::Image, "PanelMenu", "", "Wzrost naprężeń od pracy kompensacji."},
    {ZV_C(LabelErr), Kind::Label, "PanelMenu", "Komunikat o błędzie"},
    {ZV_C(PanelLogo), Kind::Panel, "PanelMenu"},
    {ZV_C(ImageLogoNaJasnaKoszulke), Kind::Image, "PanelLogo"},
    {ZV_C(ImageLogoNaCiemnaKoszulke), Kind::Image, "PanelLogo"},

    {ZV_C(PanelOpis), Kind::Panel, ""},
    {ZV_C(LabelObiekt), Kind::Label, "PanelOpis", "Obiekt:"},
    {ZV_C(RichEditObiekt), Kind::RichEdit, "PanelOpis"},
    {ZV_C(LabelWykonal), Kind::Label, "PanelOpis", "Autor:"},
    {ZV_C(EditWykonal), Kind::Edit, "PanelOpis", "Jan Kowalski"},
    {ZV_C(LabelLokalizacja), Kind::Label, "PanelOpis", "Nazwa:"},
    {ZV_C(EditLokalizacja), Kind::Edit, "PanelOpis", "Dukty spalin, odcinek \"A\"-\"B\"."},
    {ZV_C(DateTimePicker), Kind::DateTimePicker, "PanelOpis"},
    {ZV_C(SpeedButtonCzyscObiekt), Kind::SpeedButton, "PanelOpis", "", kCzyscObiektHint},
    {ZV_C(SpeedButtonCzyscWykonal), Kind::SpeedButton, "PanelOpis", "", kCzyscWykonalHint},
    {ZV_C(SpeedButtonCzyscLokalizacja), Kind::SpeedButton, "PanelOpis", "", kCzyscLokalizacjaHint},

    {ZV_C(PanelLokalizacja), Kind::Panel, ""},
    {ZV_C(LabelMaterialPrzewodu), Kind::Label, "PanelLokalizacja", "Materiał przewodu"},
    {ZV_C(ComboBoxMaterial), Kind::ComboBox, "PanelLokalizacja"},
    {ZV_C(LabelMatAt), Kind::Label, "PanelLokalizacja", "At [mm/(mK)]"},
    {ZV_C(LabelMatE), Kind::Label, "PanelLokalizacja", "E [MPa]"},
    {ZV_C(LabelMatSigma), Kind::Label, "PanelLokalizacja", "σ max [MPa]"},
    {ZV_C(LabelRodzajPrzewodu), Kind::Label, "PanelLokalizacja", "Rodzaj przewodu"},
    {ZV_C(ComboBoxRura), Kind::ComboBox, "PanelLokalizacja"},
    {ZV_C(LabelRuraDzew), Kind::Label, "PanelLokalizacja", "Dzew [mm]"},
    {ZV_C(LabelRuraGr), Kind::Label, "PanelLokalizacja", "Gr [mm]"},
    {ZV_C(LabelRuraDN), Kind::Label, "PanelLokalizacja", "DN [mm]"},
    {ZV_C(LabelTempMontaz), Kind::Label, "PanelLokalizacja", "Temperatura montażu:"},
    {ZV_C(EditTemperaturaMontazu), Kind::Edit, "PanelLokalizacja", "10"},
    {ZV_C(LabelStopnieC), Kind::Label, "PanelLokalizacja", "°C"},
    {ZV_C(LabelTemperaturaTechnologiczna), Kind::Label, "PanelLokalizacja", "Temperatura technologiczna:"},
    {ZV_C(EditTemperaturaTechnologiczna), Kind::Edit, "PanelLokalizacja", "100"},
    {ZV_C(LabelJednostkaTemperatury), Kind::Label, "PanelLokalizacja", "°C"},
    {ZV_C(LabelRoznicaTemperatur), Kind::Label, "PanelLokalizacja", "Różnica temperatur:"},
    {ZV_C(LabelWyliczonaRoznicaTemperatur), Kind::Label, "PanelLokalizacja", "°C"},

    {ZV_C(PageControl), Kind::PageControl, ""},
    {ZV_C(TabSheetKompensacjaL), Kind::TabSheet, "PageControl", "Kompensacja L", "Geometria kompensatora L."},
    {ZV_C(LabelL1), Kind::Label, "TabSheetKompensacjaL", "L1="},
    {ZV_C(EditLL1), Kind::Edit, "TabSheetKompensacjaL", "30"},
    {nullptr, "LabelJednostkaLL1", Kind::Label, "TabSheetKompensacjaL", "m"},
    {ZV_C(LabelLs), Kind::Label, "TabSheetKompensacjaL", "ls="},
    {ZV_C(EditLls), Kind::Edit, "TabSheetKompensacjaL", "4"},
    {nullptr, "LabelJednostkaLls", Kind::Label, "TabSheetKompensacjaL", "m"},
    {ZV_C(LabelL2), Kind::Label, "TabSheetKompensacjaL", "L2="},
    {ZV_C(EditLL2), Kind::Edit, "TabSheetKompensacjaL", "20"},
    {nullptr, "LabelJednostkaLL2", Kind::Label, "TabSheetKompensacjaL", "m"},
    {ZV_C(LabelLp), Kind::Label, "TabSheetKompensacjaL", "lp="},
    {ZV_C(EditLlp), Kind::Edit, "TabSheetKompensacjaL", "5"},
    {nullptr, "LabelJednostkaLlp", Kind::Label, "TabSheetKompensacjaL", "m"},
    {ZV_C(LabelBeta), Kind::Label, "TabSheetKompensacjaL", "ß="},
    {ZV_C(EditLkat), Kind::Edit, "TabSheetKompensacjaL", "60"},
    {nullptr, "LabelJednostkaLkat", Kind::Label, "TabSheetKompensacjaL", "°"},
    {ZV_C(ValueListEditorL), Kind::ValueListEditor, "TabSheetKompensacjaL", "", kGridHint},

    {ZV_C(TabSheetKompensacjaU), Kind::TabSheet, "PageControl", "Kompensacja U", "Geometria kompensatora U."},
    {ZV_C(LabelUL), Kind::Label, "TabSheetKompensacjaU", "L="},
    {ZV_C(EditUL), Kind::Edit, "TabSheetKompensacjaU", "50"},
    {nullptr, "LabelJednostkaUL", Kind::Label, "TabSheetKompensacjaU", "m"},
    {ZV_C(LabelUB), Kind::Label, "TabSheetKompensacjaU", "B="},
    {ZV_C(EditUB), Kind::Edit, "TabSheetKompensacjaU", "2"},
    {nullptr, "LabelJednostkaUB", Kind::Label, "TabSheetKompensacjaU", "m"},
    {ZV_C(LabelUH), Kind::Label, "TabSheetKompensacjaU", "H="},
    {ZV_C(EditUH), Kind::Edit, "TabSheetKompensacjaU", "4"},
    {nullptr, "LabelJednostkaUH", Kind::Label, "TabSheetKompensacjaU", "m"},
    {ZV_C(LabelUls), Kind::Label, "TabSheetKompensacjaU", "ls="},
    {ZV_C(EditUls), Kind::Edit, "TabSheetKompensacjaU", "4"},
    {nullptr, "LabelJednostkaUls", Kind::Label, "TabSheetKompensacjaU", "m"},
    {ZV_C(ValueListEditorU), Kind::ValueListEditor, "TabSheetKompensacjaU", "", kGridHint},

    {ZV_C(TabSheetKompensacjaZ), Kind::TabSheet, "PageControl", "Kompensacja Z", "Geometria kompensatora Z."},
    {ZV_C(LabelZL), Kind::Label, "TabSheetKompensacjaZ", "L="},
    {ZV_C(EditZL), Kind::Edit, "TabSheetKompensacjaZ", "50"},
    {nullptr, "LabelJednostkaZL", Kind::Label, "TabSheetKompensacjaZ", "m"},
    {ZV_C(LabelZH), Kind::Label, "TabSheetKompensacjaZ", "H="},
    {ZV_C(EditZH), Kind::Edit, "TabSheetKompensacjaZ", "4"},
    {nullptr, "LabelJednostkaZH", Kind::Label, "TabSheetKompensacjaZ", "m"},
    {ZV_C(LabelZls), Kind::Label, "TabSheetKompensacjaZ", "ls="},
    {ZV_C(EditZls), Kind::Edit, "TabSheetKompensacjaZ", "4"},
    {nullptr, "LabelJednostkaZls", Kind::Label, "TabSheetKompensacjaZ", "m"},
    {ZV_C(ValueListEditorZ), Kind::ValueListEditor, "TabSheetKompensacjaZ", "", kGridHint},

    {ZV_C(TabSheetBrakKompensacji), Kind::TabSheet, "PageControl", "Brak kompensacji",
     "Obliczenia rurociągu bez kompensacji."},
    {ZV_C(LabelBrakL), Kind::Label, "TabSheetBrakKompensacji", "L"},
    {ZV_C(ValueListEditorB), Kind::ValueListEditor, "TabSheetBrakKompensacji", "", kGridHint},

    {ZV_C(TabSheetKompensatorMieszkowy), Kind::TabSheet, "PageControl", "Kompensator mieszkowy",
     "Parametry kompensatora mieszkowego."},
    {ZV_C(LabelTypKompensatora), Kind::Label, "TabSheetKompensatorMieszkowy", "Typ kompensatora"},
    {ZV_C(ComboBoxMieszek), Kind::ComboBox, "TabSheetKompensatorMieszkowy"},
    {ZV_C(LabelMAp), Kind::Label, "TabSheetKompensatorMieszkowy", "Ap [cm2]"},
    {ZV_C(LabelMFx), Kind::Label, "TabSheetKompensatorMieszkowy", "Fx [N/mm]"},
    {ZV_C(LabelMDN), Kind::Label, "TabSheetKompensatorMieszkowy", "DN [mm]"},
    {ZV_C(LabelCisnienie), Kind::Label, "TabSheetKompensatorMieszkowy", "Ciśnienie:"},
    {ZV_C(EditCisnienie), Kind::Edit, "TabSheetKompensatorMieszkowy", "3"},
    {ZV_C(LabelJednostkaCisnienia), Kind::Label, "TabSheetKompensatorMieszkowy", "bar"},
    {ZV_C(LabelML), Kind::Label, "TabSheetKompensatorMieszkowy", "L="},
    {ZV_C(EditML), Kind::Edit, "TabSheetKompensatorMieszkowy", "50"},
    {nullptr, "LabelJednostkaML", Kind::Label, "TabSheetKompensatorMieszkowy", "m"},
    {ZV_C(ValueListEditorM), Kind::ValueListEditor, "TabSheetKompensatorMieszkowy", "", kGridHint},

    {ZV_C(TabSheetKompensacjaUzPS), Kind::TabSheet, "PageControl", "Kompensacja 2Z", "Parametry kompensatora"},
    {ZV_C(label2ZL1), Kind::Label, "TabSheetKompensacjaUzPS", "L1="},
    {ZV_C(Edit2ZL1), Kind::Edit, "TabSheetKompensacjaUzPS", "50"},
    {nullptr, "LabelJednostka2ZL1", Kind::Label, "TabSheetKompensacjaUzPS", "m"},
    {ZV_C(label2ZL2), Kind::Label, "TabSheetKompensacjaUzPS", "L2="},
    {ZV_C(Edit2ZL2), Kind::Edit, "TabSheetKompensacjaUzPS", "50"},
    {nullptr, "LabelJednostka2ZL2", Kind::Label, "TabSheetKompensacjaUzPS", "m"},
    {ZV_C(label2ZB), Kind::Label, "TabSheetKompensacjaUzPS", "B="},
    {ZV_C(Edit2ZB), Kind::Edit, "TabSheetKompensacjaUzPS", "2"},
    {nullptr, "LabelJednostka2ZB", Kind::Label, "TabSheetKompensacjaUzPS", "m"},
    {ZV_C(label2ZH), Kind::Label, "TabSheetKompensacjaUzPS", "H="},
    {ZV_C(Edit2ZH), Kind::Edit, "TabSheetKompensacjaUzPS", "4"},
    {nullptr, "LabelJednostka2ZH", Kind::Label, "TabSheetKompensacjaUzPS", "m"},
    {ZV_C(label2Zls), Kind::Label, "TabSheetKompensacjaUzPS", "ls="},
    {ZV_C(Edit2Zls), Kind::Edit, "TabSheetKompensacjaUzPS", "4"},
    {nullptr, "LabelJednostka2Zls", Kind::Label, "TabSheetKompensacjaUzPS", "m"},
    {ZV_C(ValueListEditor2Z), Kind::ValueListEditor, "TabSheetKompensacjaUzPS", "", kGridHint},

    // The menu bar's four popup menus; a caption of "-" is a separator.
    {ZV_C(PopupMenuPlik), Kind::PopupMenu, ""},
    {ZV_C(MenuOtworz), Kind::MenuItem, "PopupMenuPlik", "Otwórz", kOtworzHint},
    {ZV_C(MenuZapisz), Kind::MenuItem, "PopupMenuPlik", kZapisz, kZapiszHint},
    {ZV_C(MenuZapiszJako), Kind::MenuItem, "PopupMenuPlik", kZapiszJako, kZapiszJakoHint},
    {ZV_C(MenuDrukuj), Kind::MenuItem, "PopupMenuPlik", kDrukuj, kDrukujHint},
    {ZV_C(MenuSeparatorPlik), Kind::MenuItem, "PopupMenuPlik", "-"},
    {ZV_C(MenuKoniec), Kind::MenuItem, "PopupMenuPlik", kKoniec, kKoniecHint},
    {ZV_C(PopupMenuKonfiguracja), Kind::PopupMenu, ""},
    {ZV_C(MenuZmianaWersjiJezykowej), Kind::MenuItem, "PopupMenuKonfiguracja", "Zmiana wersji językowej",
     kJezykHint},
    {ZV_C(PopupMenuKoszulka), Kind::PopupMenu, ""},
    {ZV_C(Diamond), Kind::MenuItem, "PopupMenuKoszulka", "Diamond"},
    {ZV_C(Obsidian), Kind::MenuItem, "PopupMenuKoszulka", "Obsidian"},
    {ZV_C(Glossy), Kind::MenuItem, "PopupMenuKoszulka", "Glossy"},
    {ZV_C(Metropolis), Kind::MenuItem, "PopupMenuKoszulka", "Metropolis UI Blue"},
    {ZV_C(MenuSeparatorKoszulka), Kind::MenuItem, "PopupMenuKoszulka", "-"},
    {ZV_C(Windows), Kind::MenuItem, "PopupMenuKoszulka", "Windows"},
    {ZV_C(PopupMenuPomoc), Kind::PopupMenu, ""},
    {ZV_C(MenuPomoc), Kind::MenuItem, "PopupMenuPomoc", kPomoc, kPomocHint},
    {ZV_C(MenuOProgramie), Kind::MenuItem, "PopupMenuPomoc", "O programie", kOProgramieHint},

    // The command set; actions are not translated (the menu items and tool
    // buttons that show them are).
    {ZV_C(ActionList), Kind::ActionList, ""},
    {ZV_C(ActionOtworz), Kind::Action, "ActionList", kOtworz, kOtworzHint},
    {ZV_C(ActionZapisz), Kind::Action, "ActionList", kZapisz, kZapiszHint},
    {ZV_C(ActionZapiszJako), Kind::Action, "ActionList", kZapiszJako, kZapiszJakoHint},
    {ZV_C(ActionDrukuj), Kind::Action, "ActionList", kDrukuj, kDrukujHint},
    {ZV_C(ActionKoniec), Kind::Action, "ActionList", kKoniec, kKoniecHint},
    {ZV_C(ActionPomoc), Kind::Action, "ActionList", kPomoc, kPomocHint},
    {ZV_C(ActionKompensacjaL), Kind::Action, "ActionList", "Kompensacja L", "Geometria kompensatora L."},
    {ZV_C(ActionKompensacjaU), Kind::Action, "ActionList", "Kompensacja U", "Geometria kompensatora U."},
    {ZV_C(ActionKompensacjaZ), Kind::Action, "ActionList", "Kompensacja Z", "Geometria kompensatora Z."},
    {ZV_C(ActionBrakKompensacji), Kind::Action, "ActionList", "Brak kompensacji",
     "Obliczenia rurociągu bez kompensacji."},
    {ZV_C(ActionKompensatorMieszkowy), Kind::Action, "ActionList", "Kompensator mieszkowy",
     "Parametry kompensatora mieszkowego."},
    {ZV_C(ActionUstawienieWersjiJezykowej), Kind::Action, "ActionList", "Ustawienie wersji językowej",
     kJezykHint},
    {ZV_C(ActionOProgramie), Kind::Action, "ActionList", "O programie...", kOProgramieHint},
    {ZV_C(ActionCzyszczenieObiekt), Kind::Action, "ActionList", "", kCzyscObiektHint},
    {ZV_C(ActionCzyszczenieWykonal), Kind::Action, "ActionList", "", kCzyscWykonalHint},
    {ZV_C(ActionCzyszczenieLokalizacja), Kind::Action, "ActionList", "", kCzyscLokalizacjaHint},
    {ZV_C(ImageList), Kind::ImageList, ""},
    {ZV_C(OpenDialog), Kind::Dialog, ""},
    {ZV_C(SaveDialog), Kind::Dialog, ""},
    {ZV_C(PrintDialog), Kind::Dialog, ""},

    {ZV_C(TimerMigacz), Kind::Timer, ""},
    {ZV_C(Timer_5), Kind::Timer, ""},
    {ZV_C(Timer_7), Kind::Timer, ""},
    {ZV_C(Timer_81), Kind::Timer, ""},
    {ZV_C(Timer_82), Kind::Timer, ""},
};

#undef ZV_C

// Shortcuts, images and bindings of the commands: an action's shortcut is
// its key; a menu item only shows the text of its action's key. Every menu
// item, tool button and clear button runs its action.
struct CommandDesign {
  // Name of a Command built from kDesign. BuildComponents casts it to Command, so it must be an
  // action, menu item, tool button, speed button or button.
  const char* name;
  const char* shortcut;
  // Index into the image list. Entries without an image carry -1.
  int image;
  // Name of the action this entry runs. It is nullptr for the actions themselves, which run
  // nothing else.
  const char* action;
};

// Each entry is applied on its own; nothing is copied from the bound action. For example,
// MenuPomoc has no shortcut text although ActionPomoc has F1, and MenuOProgramie has image 16
// while ActionOProgramie has -1.
const CommandDesign kCommands[] = {
    {"ActionOtworz", "Ctrl+O", 20, nullptr},
    {"ActionZapisz", "Ctrl+S", 21, nullptr},
    {"ActionZapiszJako", "", -1, nullptr},
    {"ActionDrukuj", "Ctrl+P", 14, nullptr},
    {"ActionKoniec", "Alt+F4", -1, nullptr},
    {"ActionPomoc", "F1", 15, nullptr},
    {"ActionKompensacjaL", "Ctrl+L", 9, nullptr},
    {"ActionKompensacjaU", "Ctrl+U", 10, nullptr},
    {"ActionKompensacjaZ", "Ctrl+Z", 11, nullptr},
    {"ActionBrakKompensacji", "Ctrl+B", 12, nullptr},
    {"ActionKompensatorMieszkowy", "Ctrl+M", 13, nullptr},
    {"ActionUstawienieWersjiJezykowej", "", 17, nullptr},
    {"ActionOProgramie", "", -1, nullptr},
    {"ActionCzyszczenieObiekt", "", 22, nullptr},
    {"ActionCzyszczenieWykonal", "", 22, nullptr},
    {"ActionCzyszczenieLokalizacja", "", 22, nullptr},
    {"ToolButtonOtworz", "", 20, "ActionOtworz"},
    {"ToolButtonZapisz", "", 21, "ActionZapisz"},
    {"ToolButtonDrukuj", "", 14, "ActionDrukuj"},
    {"ToolButtonPomoc", "", 15, "ActionPomoc"},
    {"SpeedButtonCzyscObiekt", "", 22, "ActionCzyszczenieObiekt"},
    {"SpeedButtonCzyscWykonal", "", 22, "ActionCzyszczenieWykonal"},
    {"SpeedButtonCzyscLokalizacja", "", 22, "ActionCzyszczenieLokalizacja"},
    {"MenuOtworz", "Ctrl+O", 20, "ActionOtworz"},
    {"MenuZapisz", "Ctrl+S", 21, "ActionZapisz"},
    {"MenuZapiszJako", "", -1, "ActionZapiszJako"},
    {"MenuDrukuj", "Ctrl+P", 14, "ActionDrukuj"},
    {"MenuKoniec", "Alt+F4", -1, "ActionKoniec"},
    {"MenuZmianaWersjiJezykowej", "", 17, "ActionUstawienieWersjiJezykowej"},
    {"MenuPomoc", "", 15, "ActionPomoc"},
    {"MenuOProgramie", "", 16, "ActionOProgramie"},
};

// Interval of each blink timer [ms].
constexpr std::pair<const char*, int> kTimerIntervals[] = {
    {"TimerMigacz", 800}, {"Timer_5", 600}, {"Timer_7", 600}, {"Timer_81", 600}, {"Timer_82", 600}};

// Row captions of each result table.
const std::pair<const char*, const std::vector<std::string>*> kResultRows[] = {
    {"ValueListEditorL", &kRowsL}, {"ValueListEditorU", &kRowsUZ}, {"ValueListEditorZ", &kRowsUZ},
    {"ValueListEditorB", &kRowsB}, {"ValueListEditorM", &kRowsM}, {"ValueListEditor2Z", &kRows2Z}};

// Narrows a created component to the type its member or use expects. A mismatch (a design kind
// whose class is not the member's type) stops construction with a logic_error naming the
// component. The component must not be null, since its name is read for the message.
template <class T>
T* Cast(Component* c) {
  T* typed = dynamic_cast<T*>(c);
  if (typed == nullptr) throw std::logic_error("window design: " + c->Name() + " is not of its member's type");
  return typed;
}

}  // namespace

// The constructor only builds and wires the components. Runtime state such as the file name and
// date is set later, in FormCreate.
TFormKompensacja::TFormKompensacja(Catalogue& catalogue)
    : Form("FormKompensacja", "ZORVAN TERMOWAL KOMPENSACJA"), catalogue_(catalogue) {
  BuildComponents();
}

// Chooses the concrete class from the design kind. Each kind takes only the arguments its Make
// overload needs: combo boxes, page controls and date pickers get neither caption nor hint there.
Component* TFormKompensacja::MakeComponent(Kind kind, const char* name, Component* parent, const char* caption,
                                           const char* hint) {
  Component* c = nullptr;
  switch (kind) {
    case Kind::Label: c = Make<Label>(name, parent, caption); break;
    case Kind::Edit: c = Make<Edit>(name, parent, caption); break;
    case Kind::ComboBox: c = Make<ComboBox>(name, parent); break;
    case Kind::TabSheet: c = Make<TabSheet>(name, parent, caption, hint); break;
    case Kind::PageControl: c = Make<forms::PageControl>(name, parent); break;
    // The grid's row captions are found by its name in kResultRows, and a grid missing from that
    // table throws. Rows whose key is "-" get no value, and every other row starts at "0". With
    // kRowsB, for example, only rows 2, 4 and 5 show "0".
    case Kind::ValueListEditor: {
      const std::vector<std::string>* rows = nullptr;
      for (const auto& [table, captions] : kResultRows)
        if (std::string_view(table) == name) rows = captions;
      if (rows == nullptr) throw std::logic_error(std::string("window design: no rows for ") + name);
      auto* t = Make<ValueListEditor>(name, parent, *rows, kKeyTitle, kValueTitle, hint);
      // RowCount is inclusive and rows start at 1, matching the row numbers the tab calculations
      // pass to SetRow.
      for (int r = 1; r <= t->RowCount(); ++r)
        if (t->Key(r) != "-") t->SetValue(r, "0");
      c = t;
      break;
    }
    case Kind::Image: c = Make<Image>(name, parent, hint); break;
    case Kind::RichEdit:
      // The description box starts with four placeholder lines, not with the design caption.
      c = Make<RichEdit>(name, parent, std::vector<std::string>{"Opis", "obiektu", "w czterech", "wierszach."});
      break;
    case Kind::DateTimePicker: c = Make<forms::DateTimePicker>(name, parent); break;
    // The interval is looked up by name in kTimerIntervals; a timer not listed there gets 0.
    // Timers are made without a parent.
    case Kind::Timer: {
      int interval = 0;
      for (const auto& [timer, ms] : kTimerIntervals)
        if (std::string_view(timer) == name) interval = ms;
      c = Make<Timer>(name, interval);
      break;
    }
    // These five kinds share the Command class, which lets kCommands cast any of them and bind any
    // one to an action.
    case Kind::Action:
    case Kind::MenuItem:
    case Kind::ToolButton:
    case Kind::SpeedButton:
    case Kind::Button: c = Make<Command>(kind, name, parent, caption, hint); break;
    // Panels, status bars, the tool bar, popup menus, the action list, the image list and the
    // dialogs all become Plain components that keep only kind, caption and hint.
    default: c = Make<Plain>(kind, name, parent, caption, hint); break;
  }
  // Applied to every kind, including those whose Make call did not receive the hint.
  c->SetHint(hint);
  return c;
}

void TFormKompensacja::BuildComponents() {
  // Each component's member is assigned in the same pass that creates it. So PageControl is
  // already set when the first tab sheet reaches AddPage, because its entry comes before the tabs.
  for (const Design& d : kDesign) {
    // The parent is found by name among the components made so far. A name that is not found yet
    // means the design order is broken, and the next check throws.
    Component* parent = *d.parent != '\0' ? Find(d.parent) : nullptr;
    if (*d.parent != '\0' && parent == nullptr)
      throw std::logic_error(std::string("window design: ") + d.name + " before its parent " + d.parent);
    Component* c = MakeComponent(d.kind, d.name, parent, d.caption, d.hint);
    // Pages are appended in design order, which fixes the index that SetActivePageIndex and the
    // tab constants select.
    if (c->GetKind() == Kind::TabSheet) PageControl->AddPage(static_cast<TabSheet*>(c));
    std::visit(
        [this, c](auto member) {
          // Entries with a nullptr slot (the "m" and "°" unit labels) are skipped; they exist only
          // under their name.
          if constexpr (!std::is_same_v<decltype(member), std::nullptr_t>) {
            using Member = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
            this->*member = Cast<Member>(c);
          }
        },
        d.slot);
  }
  // Runs only after all components exist, so an entry can bind to any action by name regardless of
  // the order in either table.
  for (const CommandDesign& d : kCommands) {
    Command* c = Cast<Command>(Find(d.name));
    c->SetShortCut(d.shortcut);
    c->SetImageIndex(d.image);
    // A bound item runs this action. The item's own caption, hint, shortcut text and image stay as
    // set here and in kDesign.
    if (d.action != nullptr) c->SetAction(Cast<Command>(Find(d.action)));
  }
  // Both logo images start hidden.
  ImageLogoNaJasnaKoszulke->SetVisible(false);
  ImageLogoNaCiemnaKoszulke->SetVisible(false);
  // The window opens on the bellows tab, not on the first page.
  PageControl->SetActivePageIndex(kTabBellows);
  // The error label is bold red; the two owner-drawn bars are white text on
  // the maker's blues.
  LabelErr->SetFontColour(Colour::Red);
  // Bold red, so the blinking error text stands out against the panel.
  LabelErr->SetBold(true);
  // Each of the two bars gets its own background colour, with white text on both.
  StatusBarMenu->SetColour(Colour::Rgb(0, 74, 147));
  StatusBarMenu->SetFontColour(Colour::White);
  StatusBar->SetColour(Colour::Rgb(0, 138, 203));
  StatusBar->SetFontColour(Colour::White);

  // Every input on a tab recalculates the active tab when its text changes.
  for (const auto& owned : Components())
    if (auto* edit = dynamic_cast<Edit*>(owned.get());
        edit != nullptr && edit->Parent() != nullptr && edit->Parent()->GetKind() == Kind::TabSheet)
      edit->OnChange = [this] { Recalculate(kActiveTab); };
  // Each blink timer only flips the visibility of its own indicator.
  const std::pair<Timer*, Component*> blinkers[] = {
      {TimerMigacz, LabelErr}, {Timer_5, Image_5}, {Timer_7, Image_7}, {Timer_81, Image_81}, {Timer_82, Image_82}};
  // Blinks records which component the timer toggles, alongside the handler that toggles it.
  for (const auto& [timer, target] : blinkers) {
    // The target is captured by value, so each handler keeps its own component after the loop
    // variable is gone.
    timer->OnTimer = [c = target] { c->SetVisible(!c->Visible()); };
    timer->Blinks = target;
  }

  // Material and pipe changes go through their own handlers, while a bellows choice or a page
  // change recalculates the active tab directly.
  ComboBoxMaterial->OnChange = [this] { ComboBoxMaterialChange(); };
  ComboBoxRura->OnChange = [this] { ComboBoxRuraChange(); };
  ComboBoxMieszek->OnChange = [this] { Recalculate(kActiveTab); };
  EditTemperaturaMontazu->OnChange = [this] { EditTemperaturaMontazuChange(); };
  EditTemperaturaTechnologiczna->OnChange = [this] { EditTemperaturaTechnologicznaChange(); };
  PageControl->OnChange = [this] { Recalculate(kActiveTab); };
}

// Prepares runtime state after construction. The error label is emptied but made visible, and its
// blink timer is stopped so it does not flash an empty caption.
void TFormKompensacja::FormCreate() {
  LabelErr->SetCaption("");
  LabelErr->SetVisible(true);
  TimerMigacz->SetEnabled(false);
  // Default name of the data file until a project is opened or saved under another name.
  NAZWA_PLIKU_Z_DANYMI = "BezNazwy.Zrv";
  // Current time in seconds since the epoch, later given to the date picker as the default date of
  // the calculation.
  const std::int64_t now = std::time(nullptr);
  // The temperature difference is determined before the first recalculation of the active tab
  // runs.
  OkreslenieRoznicyTemperatury();
  Recalculate(kActiveTab);
  // Both temperature inputs are reset to the normal window text colour.
  EditTemperaturaMontazu->SetFontColour(FontColour::WindowText);
  EditTemperaturaTechnologiczna->SetFontColour(FontColour::WindowText);
  DateTimePicker->SetDateTime(now);
}

}  // namespace zorvan
