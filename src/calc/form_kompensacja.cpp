#include "calc/form_kompensacja.h"

#include <ctime>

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
const char* const kJezykHint = "Ustalenie wersji językowej.";
const char* const kOProgramieHint = "Informacje o programie, prawach autorskich, wersji...";
const char* const kCzyscObiektHint = "Wyczyszczenie pola opisu obiektu.";
const char* const kCzyscWykonalHint = "Wyczyszczenie pola opisu autora obliczeń.";
const char* const kCzyscLokalizacjaHint = "Wyczyszczenie pola opisu obliczanego odcinka rurociągu.";

const char* const kGridHint = "Zestawienie wyników obliczeń.";
const char* const kKeyTitle = "Wyznaczony parametr";
const char* const kValueTitle = "Wartość";

// Row captions of the six result tables; "-" marks a row the tab never fills.
const std::vector<std::string> kRowsL = {
    "Siła F1 [N]", "Siła F2 [N]", "Przemieszczenie x [mm]", "Naprężenie σ [MPa]",
    "Wykorzystanie naprężeń [%]", "Całkowita długość rury [m]", "Skuteczność kompensacji [%]",
    "Redukcja naprężeń [%]"};
const std::vector<std::string> kRowsUZ = {
    "-", "Siła F [N]", "Przemieszczenie x [mm]", "Naprężenie σ [MPa]",
    "Wykorzystanie naprężeń [%]", "Całkowita długość rury [m]", "Skuteczność kompensacji [%]",
    "Redukcja naprężeń [%]"};
const std::vector<std::string> kRowsB = {
    "-", "Siła F [N]", "-", "Naprężenie σ [MPa]", "Wykorzystanie naprężeń [%]", "-", "-", "-"};
const std::vector<std::string> kRowsM = {
    "-", "Siła F [N]", "Przemieszczenie x [mm]", "Naprężenie σ [MPa]",
    "Wykorzystanie naprężeń [%]", "-", "Skuteczność kompensacji [%]", "Redukcja naprężeń [%]"};
const std::vector<std::string> kRows2Z = {
    "Siła F1 [N]", "Siła F2 [N]", "Przemieszczenie x1, x2 [mm]", "Naprężenie σ [MPa]",
    "Wykorzystanie naprężeń [%]", "Całkowita długość rury [m]", "Skuteczność kompensacji [%]",
    "Redukcja naprężeń [%]"};

}  // namespace

TFormKompensacja::TFormKompensacja(Catalogue& catalogue)
    : Form("FormKompensacja", "ZORVAN TERMOWAL KOMPENSACJA"), catalogue_(catalogue) {
  BuildComponents();
}

void TFormKompensacja::BuildComponents() {
  // A length input: its label, the edit and the unit label beside it.
  auto length = [this](Component* tab, Label*& label, const char* label_name, const char* caption,
                       Edit*& edit, const char* edit_name, const char* text,
                       const char* unit_name, const char* unit = "m") {
    label = Make<Label>(label_name, tab, caption);
    edit = Make<Edit>(edit_name, tab, text);
    Make<Label>(unit_name, tab, unit);
    edit->OnChange = [this] { Recalculate(kActiveTab); };
  };
  auto table = [this](Component* tab, const char* name, const std::vector<std::string>& rows) {
    auto* t = Make<ValueListEditor>(name, tab, rows, kKeyTitle, kValueTitle, kGridHint);
    for (int r = 1; r <= t->RowCount(); ++r)
      if (t->Key(r) != "-") t->SetValue(r, "0");
    return t;
  };

  StatusBar = Make<Plain>(Kind::StatusBar, "StatusBar", nullptr, "ZORVAN TERMOWAL");
  StatusBarMenu = Make<Plain>(Kind::StatusBar, "StatusBarMenu", nullptr, ControlTranslator::kDesignMenuText);
  PanelMenu = Make<Plain>(Kind::Panel, "PanelMenu", nullptr);
  // Image-only buttons: caption and hint are their actions'.
  ToolBar = Make<Plain>(Kind::ToolBar, "ToolBar", PanelMenu);
  ToolButtonOtworz = Make<Plain>(Kind::ToolButton, "ToolButtonOtworz", ToolBar, kOtworz, kOtworzHint);
  ToolButtonZapisz = Make<Plain>(Kind::ToolButton, "ToolButtonZapisz", ToolBar, kZapisz, kZapiszHint);
  ToolButtonDrukuj = Make<Plain>(Kind::ToolButton, "ToolButtonDrukuj", ToolBar, kDrukuj, kDrukujHint);
  ToolButtonPomoc = Make<Plain>(Kind::ToolButton, "ToolButtonPomoc", ToolBar, kPomoc, kPomocHint);
  Image_5 = Make<Image>("Image_5", PanelMenu, "Przekroczone naprężenia w przewodzie.");
  Image_7 = Make<Image>("Image_7", PanelMenu, "Nieskuteczna kompensacja (<10%).");
  Image_81 = Make<Image>("Image_81", PanelMenu, "Mała redukcja naprężeń (<10%).");
  Image_82 = Make<Image>("Image_82", PanelMenu, "Wzrost naprężeń od pracy kompensacji.");
  LabelErr = Make<Label>("LabelErr", PanelMenu, "Komunikat o błędzie");
  PanelLogo = Make<Plain>(Kind::Panel, "PanelLogo", PanelMenu);
  ImageLogoNaJasnaKoszulke = Make<Image>("ImageLogoNaJasnaKoszulke", PanelLogo, "");
  ImageLogoNaCiemnaKoszulke = Make<Image>("ImageLogoNaCiemnaKoszulke", PanelLogo, "");
  ImageLogoNaJasnaKoszulke->SetVisible(false);
  ImageLogoNaCiemnaKoszulke->SetVisible(false);

  PanelOpis = Make<Plain>(Kind::Panel, "PanelOpis", nullptr);
  LabelObiekt = Make<Label>("LabelObiekt", PanelOpis, "Obiekt:");
  RichEditObiekt = Make<RichEdit>("RichEditObiekt", PanelOpis,
                                  std::vector<std::string>{"Opis", "obiektu", "w czterech", "wierszach."});
  LabelWykonal = Make<Label>("LabelWykonal", PanelOpis, "Autor:");
  EditWykonal = Make<Edit>("EditWykonal", PanelOpis, "Jan Kowalski");
  LabelLokalizacja = Make<Label>("LabelLokalizacja", PanelOpis, "Nazwa:");
  EditLokalizacja = Make<Edit>("EditLokalizacja", PanelOpis, "Dukty spalin, odcinek \"A\"-\"B\".");
  DateTimePicker = Make<forms::DateTimePicker>("DateTimePicker", PanelOpis);
  SpeedButtonCzyscObiekt = Make<Plain>(Kind::SpeedButton, "SpeedButtonCzyscObiekt", PanelOpis, "",
                                       kCzyscObiektHint);
  SpeedButtonCzyscWykonal = Make<Plain>(Kind::SpeedButton, "SpeedButtonCzyscWykonal", PanelOpis, "",
                                        kCzyscWykonalHint);
  SpeedButtonCzyscLokalizacja = Make<Plain>(Kind::SpeedButton, "SpeedButtonCzyscLokalizacja", PanelOpis,
                                            "", kCzyscLokalizacjaHint);

  PanelLokalizacja = Make<Plain>(Kind::Panel, "PanelLokalizacja", nullptr);
  LabelMaterialPrzewodu = Make<Label>("LabelMaterialPrzewodu", PanelLokalizacja, "Materiał przewodu");
  ComboBoxMaterial = Make<ComboBox>("ComboBoxMaterial", PanelLokalizacja);
  LabelMatAt = Make<Label>("LabelMatAt", PanelLokalizacja, "At [mm/(mK)]");
  LabelMatE = Make<Label>("LabelMatE", PanelLokalizacja, "E [MPa]");
  LabelMatSigma = Make<Label>("LabelMatSigma", PanelLokalizacja, "σ max [MPa]");
  LabelRodzajPrzewodu = Make<Label>("LabelRodzajPrzewodu", PanelLokalizacja, "Rodzaj przewodu");
  ComboBoxRura = Make<ComboBox>("ComboBoxRura", PanelLokalizacja);
  LabelRuraDzew = Make<Label>("LabelRuraDzew", PanelLokalizacja, "Dzew [mm]");
  LabelRuraGr = Make<Label>("LabelRuraGr", PanelLokalizacja, "Gr [mm]");
  LabelRuraDN = Make<Label>("LabelRuraDN", PanelLokalizacja, "DN [mm]");
  LabelTempMontaz = Make<Label>("LabelTempMontaz", PanelLokalizacja, "Temperatura montażu:");
  EditTemperaturaMontazu = Make<Edit>("EditTemperaturaMontazu", PanelLokalizacja, "10");
  LabelStopnieC = Make<Label>("LabelStopnieC", PanelLokalizacja, "°C");
  LabelTemperaturaTechnologiczna =
      Make<Label>("LabelTemperaturaTechnologiczna", PanelLokalizacja, "Temperatura technologiczna:");
  EditTemperaturaTechnologiczna = Make<Edit>("EditTemperaturaTechnologiczna", PanelLokalizacja, "100");
  LabelJednostkaTemperatury = Make<Label>("LabelJednostkaTemperatury", PanelLokalizacja, "°C");
  LabelRoznicaTemperatur = Make<Label>("LabelRoznicaTemperatur", PanelLokalizacja, "Różnica temperatur:");
  LabelWyliczonaRoznicaTemperatur =
      Make<Label>("LabelWyliczonaRoznicaTemperatur", PanelLokalizacja, "°C");

  PageControl = Make<forms::PageControl>("PageControl", nullptr);
  auto page = [this](const char* name, const char* caption, const char* hint) {
    auto* sheet = Make<TabSheet>(name, PageControl, caption, hint);
    PageControl->AddPage(sheet);
    return sheet;
  };

  TabSheetKompensacjaL = page("TabSheetKompensacjaL", "Kompensacja L", "Geometria kompensatora L.");
  length(TabSheetKompensacjaL, LabelL1, "LabelL1", "L1=", EditLL1, "EditLL1", "30", "LabelJednostkaLL1");
  length(TabSheetKompensacjaL, LabelLs, "LabelLs", "ls=", EditLls, "EditLls", "4", "LabelJednostkaLls");
  length(TabSheetKompensacjaL, LabelL2, "LabelL2", "L2=", EditLL2, "EditLL2", "20", "LabelJednostkaLL2");
  length(TabSheetKompensacjaL, LabelLp, "LabelLp", "lp=", EditLlp, "EditLlp", "5", "LabelJednostkaLlp");
  length(TabSheetKompensacjaL, LabelBeta, "LabelBeta", "ß=", EditLkat, "EditLkat", "60",
         "LabelJednostkaLkat", "°");
  ValueListEditorL = table(TabSheetKompensacjaL, "ValueListEditorL", kRowsL);

  TabSheetKompensacjaU = page("TabSheetKompensacjaU", "Kompensacja U", "Geometria kompensatora U.");
  length(TabSheetKompensacjaU, LabelUL, "LabelUL", "L=", EditUL, "EditUL", "50", "LabelJednostkaUL");
  length(TabSheetKompensacjaU, LabelUB, "LabelUB", "B=", EditUB, "EditUB", "2", "LabelJednostkaUB");
  length(TabSheetKompensacjaU, LabelUH, "LabelUH", "H=", EditUH, "EditUH", "4", "LabelJednostkaUH");
  length(TabSheetKompensacjaU, LabelUls, "LabelUls", "ls=", EditUls, "EditUls", "4", "LabelJednostkaUls");
  ValueListEditorU = table(TabSheetKompensacjaU, "ValueListEditorU", kRowsUZ);

  TabSheetKompensacjaZ = page("TabSheetKompensacjaZ", "Kompensacja Z", "Geometria kompensatora Z.");
  length(TabSheetKompensacjaZ, LabelZL, "LabelZL", "L=", EditZL, "EditZL", "50", "LabelJednostkaZL");
  length(TabSheetKompensacjaZ, LabelZH, "LabelZH", "H=", EditZH, "EditZH", "4", "LabelJednostkaZH");
  length(TabSheetKompensacjaZ, LabelZls, "LabelZls", "ls=", EditZls, "EditZls", "4", "LabelJednostkaZls");
  ValueListEditorZ = table(TabSheetKompensacjaZ, "ValueListEditorZ", kRowsUZ);

  TabSheetBrakKompensacji =
      page("TabSheetBrakKompensacji", "Brak kompensacji", "Obliczenia rurociągu bez kompensacji.");
  LabelBrakL = Make<Label>("LabelBrakL", TabSheetBrakKompensacji, "L");
  ValueListEditorB = table(TabSheetBrakKompensacji, "ValueListEditorB", kRowsB);

  TabSheetKompensatorMieszkowy = page("TabSheetKompensatorMieszkowy", "Kompensator mieszkowy",
                                      "Parametry kompensatora mieszkowego.");
  LabelTypKompensatora = Make<Label>("LabelTypKompensatora", TabSheetKompensatorMieszkowy, "Typ kompensatora");
  ComboBoxMieszek = Make<ComboBox>("ComboBoxMieszek", TabSheetKompensatorMieszkowy);
  LabelMAp = Make<Label>("LabelMAp", TabSheetKompensatorMieszkowy, "Ap [cm2]");
  LabelMFx = Make<Label>("LabelMFx", TabSheetKompensatorMieszkowy, "Fx [N/mm]");
  LabelMDN = Make<Label>("LabelMDN", TabSheetKompensatorMieszkowy, "DN [mm]");
  LabelCisnienie = Make<Label>("LabelCisnienie", TabSheetKompensatorMieszkowy, "Ciśnienie:");
  EditCisnienie = Make<Edit>("EditCisnienie", TabSheetKompensatorMieszkowy, "3");
  LabelJednostkaCisnienia = Make<Label>("LabelJednostkaCisnienia", TabSheetKompensatorMieszkowy, "bar");
  length(TabSheetKompensatorMieszkowy, LabelML, "LabelML", "L=", EditML, "EditML", "50", "LabelJednostkaML");
  ValueListEditorM = table(TabSheetKompensatorMieszkowy, "ValueListEditorM", kRowsM);

  TabSheetKompensacjaUzPS = page("TabSheetKompensacjaUzPS", "Kompensacja 2Z", "Parametry kompensatora");
  length(TabSheetKompensacjaUzPS, label2ZL1, "label2ZL1", "L1=", Edit2ZL1, "Edit2ZL1", "50", "LabelJednostka2ZL1");
  length(TabSheetKompensacjaUzPS, label2ZL2, "label2ZL2", "L2=", Edit2ZL2, "Edit2ZL2", "50", "LabelJednostka2ZL2");
  length(TabSheetKompensacjaUzPS, label2ZB, "label2ZB", "B=", Edit2ZB, "Edit2ZB", "2", "LabelJednostka2ZB");
  length(TabSheetKompensacjaUzPS, label2ZH, "label2ZH", "H=", Edit2ZH, "Edit2ZH", "4", "LabelJednostka2ZH");
  length(TabSheetKompensacjaUzPS, label2Zls, "label2Zls", "ls=", Edit2Zls, "Edit2Zls", "4", "LabelJednostka2Zls");
  ValueListEditor2Z = table(TabSheetKompensacjaUzPS, "ValueListEditor2Z", kRows2Z);
  PageControl->SetActivePageIndex(kTabBellows);

  auto popup = [this](const char* name) { return Make<Plain>(Kind::PopupMenu, name, nullptr); };
  auto item = [this](const char* name, Component* menu, const char* caption, const char* hint = "") {
    return Make<Plain>(Kind::MenuItem, name, menu, caption, hint);
  };
  PopupMenuPlik = popup("PopupMenuPlik");
  MenuOtworz = item("MenuOtworz", PopupMenuPlik, "Otwórz", kOtworzHint);
  MenuZapisz = item("MenuZapisz", PopupMenuPlik, kZapisz, kZapiszHint);
  MenuZapiszJako = item("MenuZapiszJako", PopupMenuPlik, kZapiszJako, kZapiszJakoHint);
  MenuDrukuj = item("MenuDrukuj", PopupMenuPlik, kDrukuj, kDrukujHint);
  MenuSeparatorPlik = item("MenuSeparatorPlik", PopupMenuPlik, "-");
  MenuKoniec = item("MenuKoniec", PopupMenuPlik, kKoniec, kKoniecHint);
  PopupMenuKonfiguracja = popup("PopupMenuKonfiguracja");
  MenuZmianaWersjiJezykowej =
      item("MenuZmianaWersjiJezykowej", PopupMenuKonfiguracja, "Zmiana wersji językowej", kJezykHint);
  PopupMenuKoszulka = popup("PopupMenuKoszulka");
  Diamond = item("Diamond", PopupMenuKoszulka, "Diamond");
  Obsidian = item("Obsidian", PopupMenuKoszulka, "Obsidian");
  Glossy = item("Glossy", PopupMenuKoszulka, "Glossy");
  Metropolis = item("Metropolis", PopupMenuKoszulka, "Metropolis UI Blue");
  MenuSeparatorKoszulka = item("MenuSeparatorKoszulka", PopupMenuKoszulka, "-");
  Windows = item("Windows", PopupMenuKoszulka, "Windows");
  PopupMenuPomoc = popup("PopupMenuPomoc");
  MenuPomoc = item("MenuPomoc", PopupMenuPomoc, kPomoc, kPomocHint);
  MenuOProgramie = item("MenuOProgramie", PopupMenuPomoc, "O programie", kOProgramieHint);

  ActionList = Make<Plain>(Kind::ActionList, "ActionList", nullptr);
  auto action = [this](const char* name, const char* caption, const char* hint) {
    return Make<Plain>(Kind::Action, name, ActionList, caption, hint);
  };
  ActionOtworz = action("ActionOtworz", kOtworz, kOtworzHint);
  ActionZapisz = action("ActionZapisz", kZapisz, kZapiszHint);
  ActionZapiszJako = action("ActionZapiszJako", kZapiszJako, kZapiszJakoHint);
  ActionDrukuj = action("ActionDrukuj", kDrukuj, kDrukujHint);
  ActionKoniec = action("ActionKoniec", kKoniec, kKoniecHint);
  ActionPomoc = action("ActionPomoc", kPomoc, kPomocHint);
  ActionKompensacjaL = action("ActionKompensacjaL", "Kompensacja L", "Geometria kompensatora L.");
  ActionKompensacjaU = action("ActionKompensacjaU", "Kompensacja U", "Geometria kompensatora U.");
  ActionKompensacjaZ = action("ActionKompensacjaZ", "Kompensacja Z", "Geometria kompensatora Z.");
  ActionBrakKompensacji =
      action("ActionBrakKompensacji", "Brak kompensacji", "Obliczenia rurociągu bez kompensacji.");
  ActionKompensatorMieszkowy =
      action("ActionKompensatorMieszkowy", "Kompensator mieszkowy", "Parametry kompensatora mieszkowego.");
  ActionUstawienieWersjiJezykowej =
      action("ActionUstawienieWersjiJezykowej", "Ustawienie wersji językowej", kJezykHint);
  ActionOProgramie = action("ActionOProgramie", "O programie...", kOProgramieHint);
  ActionCzyszczenieObiekt = action("ActionCzyszczenieObiekt", "", kCzyscObiektHint);
  ActionCzyszczenieWykonal = action("ActionCzyszczenieWykonal", "", kCzyscWykonalHint);
  ActionCzyszczenieLokalizacja = action("ActionCzyszczenieLokalizacja", "", kCzyscLokalizacjaHint);
  ImageList = Make<Plain>(Kind::ImageList, "ImageList", nullptr);
  OpenDialog = Make<Plain>(Kind::Dialog, "OpenDialog", nullptr);
  SaveDialog = Make<Plain>(Kind::Dialog, "SaveDialog", nullptr);
  PrintDialog = Make<Plain>(Kind::Dialog, "PrintDialog", nullptr);

  TimerMigacz = Make<Timer>("TimerMigacz", 800);
  Timer_5 = Make<Timer>("Timer_5", 600);
  Timer_7 = Make<Timer>("Timer_7", 600);
  Timer_81 = Make<Timer>("Timer_81", 600);
  Timer_82 = Make<Timer>("Timer_82", 600);
  // Each blink timer only flips the visibility of its own indicator.
  const std::pair<Timer*, Component*> blinkers[] = {
      {TimerMigacz, LabelErr}, {Timer_5, Image_5}, {Timer_7, Image_7},
      {Timer_81, Image_81},    {Timer_82, Image_82}};
  for (const auto& [timer, target] : blinkers)
    timer->OnTimer = [c = target] { c->SetVisible(!c->Visible()); };

  ComboBoxMaterial->OnChange = [this] { ComboBoxMaterialChange(); };
  ComboBoxRura->OnChange = [this] { ComboBoxRuraChange(); };
  ComboBoxMieszek->OnChange = [this] { Recalculate(kActiveTab); };
  EditCisnienie->OnChange = [this] { Recalculate(kActiveTab); };
  EditTemperaturaMontazu->OnChange = [this] { EditTemperaturaMontazuChange(); };
  EditTemperaturaTechnologiczna->OnChange = [this] { EditTemperaturaTechnologicznaChange(); };
  PageControl->OnChange = [this] { Recalculate(kActiveTab); };
}

void TFormKompensacja::FormCreate() {
  LabelErr->SetCaption("");
  LabelErr->SetVisible(true);
  TimerMigacz->SetEnabled(false);
  NAZWA_PLIKU_Z_DANYMI = "BezNazwy.Zrv";
  const std::int64_t now = std::time(nullptr);
  OkreslenieRoznicyTemperatury();
  Recalculate(kActiveTab);
  EditTemperaturaMontazu->SetFontColour(FontColour::WindowText);
  EditTemperaturaTechnologiczna->SetFontColour(FontColour::WindowText);
  DateTimePicker->SetDateTime(now);
}

}  // namespace zorvan
