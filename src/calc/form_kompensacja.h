#pragma once
// The main calculation window and the calculation state it holds.
//
// All calculation state lives in this one window's fields, as the tab models
// read and write them directly; there are no calculation globals. The window's
// components are built in design order by the constructor; `FormCreate` runs
// the window's creation steps.

#include <functional>
#include <string>

#include "catalogue/catalogue.h"
#include "forms/form.h"

namespace zorvan {

class TFormRoboczy;

// A run-time fault inside a calculation (floating-point overflow, invalid
// operation, division by zero, a failed diagnostic write): the recalculation
// ends and shows "FEM".
struct CalcFault {
  const char* what;
};

// The tabs of PageControl by their index, and the index with which
// Recalculate computes whichever tab is active.
enum CalcTab : int {
  kTabL = 0,
  kTabU = 1,
  kTabZ = 2,
  kTabNoCompensation = 3,
  kTabBellows = 4,
  kTabDoubleZ = 5,
  kActiveTab = 6,
};

// What a percentage row shows, which is also its row in the result table;
// each kind switches on its own warnings.
enum PercentKind : int {
  kStressUtilisation = 5,
  kCompensationEffectiveness = 7,
  kStressReduction = 8,
};

// The warning thresholds [%], the same on screen and on paper: a stress
// utilisation above kUtilisationLimit, a compensation effectiveness or a
// stress reduction below kLowPercentLimit, and a stress reduction below
// kStressRiseLimit (the compensator raises the stress).
inline constexpr double kUtilisationLimit = 99;
inline constexpr double kLowPercentLimit = 10;
inline constexpr double kStressRiseLimit = 0;

class TFormKompensacja final : public forms::Form {
 public:
  explicit TFormKompensacja(Catalogue& catalogue);

  // Creation steps: empties the error label, sets the file name, computes the
  // temperature difference and makes the first recalculation.
  void FormCreate();

  // --- Common inputs (calc/inputs.cpp) ---
  void FillCatalogueLists();
  void ComboBoxMaterialChange();
  void ComboBoxRuraChange();
  void OkreslenieRoznicyTemperatury();
  void EditTemperaturaMontazuChange();
  void EditTemperaturaTechnologicznaChange();
  // The catalogue entries of the selected items, known by their place in the
  // lists rather than by their text: item i of ComboBoxRura is size i + 1 of
  // the material selected in ComboBoxMaterial, and item i of ComboBoxMieszek
  // the (i + 1)-th variant, in catalogue order, whose DN equals DN_, as the
  // pipe change built the list. Null (and `material` or `group` untouched)
  // when the lists are out of step with the catalogue: a count that differs,
  // nothing selected, or an item that is not the one the chain would have
  // put in that place (a provisional item of a project file). An item whose
  // name is too long for column 1 has lost its ":" to the cut, and is known
  // this way.
  const TOpisRury* SelectedPipeSize(const TRura*& material) const;
  const TOpisKompensatora* SelectedVariant(const TKompensator*& group) const;

  // --- Recalculation (calc/recalculate.cpp) ---
  // TabIndex kTabL..kTabDoubleZ computes that tab; any other value (normally
  // kActiveTab) the active tab.
  void Recalculate(int TabIndex);
  void ShowCalcError(const std::string& text);
  // The tab that Recalculate(TabIndex) computes.
  int TabToCompute(int TabIndex) const;

  // --- Result texts and indicators (calc/results.cpp) ---
  void ClearResults(int tab);
  // The number texts of calc/number_texts.h with this window's decimal
  // separator.
  std::string StressText(double sigma) const;
  std::string DisplacementText(double x) const;
  std::string ForceText(double x) const;
  // A whole-number percentage; switches on the warnings of its kind whose
  // thresholds the unrounded value crosses.
  std::string PercentText(PercentKind kind, double a);
  void WarningsOff();
  void ShowWarning(forms::Image* image, forms::Timer* timer);
  forms::ValueListEditor* ResultTable(int tab) const;
  // Writes a row of a result table; refuses (with a fault) once the
  // calculation has met a floating-point fault.
  void SetRow(forms::ValueListEditor* table, int row, const std::string& text);

  // --- Tab models ---
  void ObliczeniaBrakKompensacji();        // tab 3 (calc/no_compensation.cpp)
  void ObliczeniaKompensatorMieszkowy();   // tab 4 (calc/bellows.cpp)
  void ObliczeniaKompensacjaL();           // tab 0
  void ObliczeniaKompensacjaU();           // tab 1
  void ObliczeniaKompensacjaZ();           // tab 2
  void ObliczeniaKompensacja2Z();          // tab 5

  Catalogue& catalogue() const noexcept { return catalogue_; }
  // The hidden working window whose label captions are the message texts;
  // set once it exists (the first recalculation, during creation, stops
  // before it needs one).
  const TFormRoboczy* FormRoboczy = nullptr;
  // Translation of the catalogue's marked fragments; none until a language
  // is applied.
  FragmentLookup CatalogueLookup;
  // The decimal separator of every number this window shows (list items,
  // the temperature difference, the result rows): the user's regional
  // setting, which start-up puts here before the window is created.
  char DecimalSeparator = '.';
  // The user's short date pattern (platform/regional.h), in which the
  // printed report writes the picker's date; start-up puts it here too.
  std::string ShortDatePattern = "yyyy-MM-dd";

  // Settings of the frame calculations, given by the program that owns the
  // window (Application, from its StartupOptions) before the first
  // recalculation. Each window has its own, so that two windows in one
  // process may differ.
  // Echo every frame calculation into the diagnostic files of the working
  // directory.
  bool EchoMode = false;
  // Receives the warning about a stiffness diagonal above 1e38 (the number
  // alone); when empty it goes to standard error. The calculation goes on.
  std::function<void(double largest)> LargeDiagonalReporter;

  // Why the last recalculation ended with "FEM" (a residual above its limit,
  // a floating-point overflow, a file that could not be written, ...); empty
  // when it did not. The window shows only "FEM"; this is for the
  // diagnostics of the program and for tests.
  std::string LastFaultReason;

  // ----- Components, in design order -----
  // The bottom bar comes before the menu bar, so that the menu bar is the
  // last status bar a translation pass meets and its text is the one the
  // menu bar's hit-test measures.
  forms::Plain* StatusBar;
  forms::Plain* StatusBarMenu;
  forms::Plain* PanelMenu;
  forms::Plain* ToolBar;
  forms::Command* ToolButtonOtworz;
  forms::Command* ToolButtonZapisz;
  forms::Command* ToolButtonDrukuj;
  forms::Command* ToolButtonPomoc;
  forms::Image* Image_5;
  forms::Image* Image_7;
  forms::Image* Image_81;
  forms::Image* Image_82;
  forms::Label* LabelErr;
  forms::Plain* PanelLogo;
  forms::Image* ImageLogoNaJasnaKoszulke;
  forms::Image* ImageLogoNaCiemnaKoszulke;
  forms::Plain* PanelOpis;
  forms::Label* LabelObiekt;
  forms::RichEdit* RichEditObiekt;
  forms::Label* LabelWykonal;
  forms::Edit* EditWykonal;
  forms::Label* LabelLokalizacja;
  forms::Edit* EditLokalizacja;
  forms::DateTimePicker* DateTimePicker;
  forms::Command* SpeedButtonCzyscObiekt;
  forms::Command* SpeedButtonCzyscWykonal;
  forms::Command* SpeedButtonCzyscLokalizacja;
  forms::Plain* PanelLokalizacja;
  forms::Label* LabelMaterialPrzewodu;
  forms::ComboBox* ComboBoxMaterial;
  forms::Label* LabelMatAt;
  forms::Label* LabelMatE;
  forms::Label* LabelMatSigma;
  forms::Label* LabelRodzajPrzewodu;
  forms::ComboBox* ComboBoxRura;
  forms::Label* LabelRuraDzew;
  forms::Label* LabelRuraGr;
  forms::Label* LabelRuraDN;
  forms::Label* LabelTempMontaz;
  forms::Edit* EditTemperaturaMontazu;
  forms::Label* LabelStopnieC;
  forms::Label* LabelTemperaturaTechnologiczna;
  forms::Edit* EditTemperaturaTechnologiczna;
  forms::Label* LabelJednostkaTemperatury;
  forms::Label* LabelRoznicaTemperatur;
  forms::Label* LabelWyliczonaRoznicaTemperatur;
  forms::PageControl* PageControl;
  forms::TabSheet* TabSheetKompensacjaL;
  forms::Label* LabelL1;
  forms::Edit* EditLL1;
  forms::Label* LabelLs;
  forms::Edit* EditLls;
  forms::Label* LabelL2;
  forms::Edit* EditLL2;
  forms::Label* LabelLp;
  forms::Edit* EditLlp;
  forms::Label* LabelBeta;
  forms::Edit* EditLkat;
  forms::ValueListEditor* ValueListEditorL;
  forms::TabSheet* TabSheetKompensacjaU;
  forms::Label* LabelUL;
  forms::Edit* EditUL;
  forms::Label* LabelUB;
  forms::Edit* EditUB;
  forms::Label* LabelUH;
  forms::Edit* EditUH;
  forms::Label* LabelUls;
  forms::Edit* EditUls;
  forms::ValueListEditor* ValueListEditorU;
  forms::TabSheet* TabSheetKompensacjaZ;
  forms::Label* LabelZL;
  forms::Edit* EditZL;
  forms::Label* LabelZH;
  forms::Edit* EditZH;
  forms::Label* LabelZls;
  forms::Edit* EditZls;
  forms::ValueListEditor* ValueListEditorZ;
  forms::TabSheet* TabSheetBrakKompensacji;
  forms::Label* LabelBrakL;
  forms::ValueListEditor* ValueListEditorB;
  forms::TabSheet* TabSheetKompensatorMieszkowy;
  forms::Label* LabelTypKompensatora;
  forms::ComboBox* ComboBoxMieszek;
  forms::Label* LabelMAp;
  forms::Label* LabelMFx;
  forms::Label* LabelMDN;
  forms::Label* LabelCisnienie;
  forms::Edit* EditCisnienie;
  forms::Label* LabelJednostkaCisnienia;
  forms::Label* LabelML;
  forms::Edit* EditML;
  forms::ValueListEditor* ValueListEditorM;
  forms::TabSheet* TabSheetKompensacjaUzPS;
  forms::Label* label2ZL1;
  forms::Edit* Edit2ZL1;
  forms::Label* label2ZL2;
  forms::Edit* Edit2ZL2;
  forms::Label* label2ZB;
  forms::Edit* Edit2ZB;
  forms::Label* label2ZH;
  forms::Edit* Edit2ZH;
  forms::Label* label2Zls;
  forms::Edit* Edit2Zls;
  forms::ValueListEditor* ValueListEditor2Z;
  // The menu bar's four popup menus; a caption of "-" is a separator.
  forms::Plain* PopupMenuPlik;
  forms::Command* MenuOtworz;
  forms::Command* MenuZapisz;
  forms::Command* MenuZapiszJako;
  forms::Command* MenuDrukuj;
  forms::Command* MenuSeparatorPlik;
  forms::Command* MenuKoniec;
  forms::Plain* PopupMenuKonfiguracja;
  forms::Command* MenuZmianaWersjiJezykowej;
  forms::Plain* PopupMenuKoszulka;
  forms::Command* Diamond;
  forms::Command* Obsidian;
  forms::Command* Glossy;
  forms::Command* Metropolis;
  forms::Command* MenuSeparatorKoszulka;
  forms::Command* Windows;
  forms::Plain* PopupMenuPomoc;
  forms::Command* MenuPomoc;
  forms::Command* MenuOProgramie;
  // The command set; actions are not translated (the menu items and tool
  // buttons that show them are).
  forms::Plain* ActionList;
  forms::Command* ActionOtworz;
  forms::Command* ActionZapisz;
  forms::Command* ActionZapiszJako;
  forms::Command* ActionDrukuj;
  forms::Command* ActionKoniec;
  forms::Command* ActionPomoc;
  forms::Command* ActionKompensacjaL;
  forms::Command* ActionKompensacjaU;
  forms::Command* ActionKompensacjaZ;
  forms::Command* ActionBrakKompensacji;
  forms::Command* ActionKompensatorMieszkowy;
  forms::Command* ActionUstawienieWersjiJezykowej;
  forms::Command* ActionOProgramie;
  forms::Command* ActionCzyszczenieObiekt;
  forms::Command* ActionCzyszczenieWykonal;
  forms::Command* ActionCzyszczenieLokalizacja;
  forms::Plain* ImageList;
  forms::Plain* OpenDialog;
  forms::Plain* SaveDialog;
  forms::Plain* PrintDialog;
  forms::Timer* TimerMigacz;
  forms::Timer* Timer_5;
  forms::Timer* Timer_7;
  forms::Timer* Timer_81;
  forms::Timer* Timer_82;

  // ----- Calculation state -----
  std::string _NazwaMaterialu;
  double _Dz = 0;
  double _Gr = 0;
  std::string _Rura;
  double _E = 0;
  double _at = 0;
  double _gw = 0;
  double _A = 0;
  double _J = 0;
  double _temp = 0;
  double _cis = 0;
  double _Ap = 0;
  double _Fx = 0;
  std::string _NazwaKompensatora;
  std::string _GrupaKompensatorow;
  double _L = 0;
  double _wydluzenie = 0;
  double _sila = 0;
  double _B = 0;
  double _Ls = 0;
  double _H = 0;
  double _Ft = 0;
  double _L1 = 0;
  double sinus = 0;
  double cosinus = 0;
  double _Lp = 0;
  double _L2 = 0;
  double hh = 0;
  double _Fh = 0;
  double _Fv = 0;
  double _kat = 0;
  double DN_ = 0;
  double ObliczeniowaRoznicaTemperatur = 0;
  // Inner diameter [m] that the driver hands to the tab models.
  double di = 0;
  std::string NAZWA_PLIKU_Z_DANYMI;

  static constexpr double kInvalidTemperature = -9999999;

 private:
  void BuildComponents();
  forms::Component* MakeComponent(forms::Kind kind, const char* name, forms::Component* parent, const char* caption,
                                  const char* hint);
  Catalogue& catalogue_;
};

}  // namespace zorvan
