/*
 * Builds the controls of three windows in the order they are declared: the hidden working window,
 * whose label captions hold the program's messages, printout titles and headings, with its images
 * and two text boxes left empty; the about box, whose controls sit on one panel; and the help
 * window with its manual box and button panel. Each control is made with its name, a parent panel
 * or nullptr, and its design caption. The about box's version line keeps a placeholder caption
 * until FormCreate runs.
 */
#include "localisation/form_roboczy.h"

#include "platform/version_info.h"

namespace zorvan {

using namespace forms;

TFormRoboczy::TFormRoboczy() : Form("FormRoboczy", "Okienko robocze") {
  // The lambda fixes the parent to nullptr for every label of this window, so each message label
  // differs only in its name and caption. Code reads a caption when it shows the message, so these
  // design texts are what appear until the window is translated.
  auto label = [this](const char* name, const char* caption) { return Make<Label>(name, nullptr, caption); };
  LabelZapytanie = label("LabelZapytanie", "Zapytanie");
  LabelCzyNoweDane = label("LabelCzyNoweDane", "Czy usunąć poprzednie dane?");
  LabelCzyZakonczyc = label("LabelCzyZakonczyc", "Zakończyć pracę programu?");
  BladOdczytuPliku = label("BladOdczytuPliku", "Błąd odczytu pliku");
  BladZapisuPliku = label("BladZapisuPliku", "Błąd zapisu pliku");
  LabelBrakPomocy = label("LabelBrakPomocy", "Brak pliku pomocy");
  LabelBrakKoszulki = label("LabelBrakKoszulki", "Nieznana koszulka, wygląd bez zmian");
  DocPrinterName = label("DocPrinterName", "ZORVAN TERMOWAL");
  LabelFontTahoma = label("LabelFontTahoma", "Tahoma");
  LabelTytulWydrukuL = label("LabelTytulWydrukuL", "OBCIĄŻENIE PUNKTÓW STAŁYCH - Kompensator \"L\"");
  LabelTytulWydrukuU = label("LabelTytulWydrukuU", "OBCIĄŻENIE PUNKTÓW STAŁYCH - Kompensator \"U\"");
  LabelTytulWydrukuZ = label("LabelTytulWydrukuZ", "OBCIĄŻENIE PUNKTÓW STAŁYCH - Kompensator \"Z\"");
  LabelTytulWydrukuB = label("LabelTytulWydrukuB", "OBCIĄŻENIE PUNKTÓW STAŁYCH - Brak kompensatora");
  LabelTytulWydrukuM = label("LabelTytulWydrukuM", "OBCIĄŻENIE PUNKTÓW STAŁYCH - Kompensator mieszkowy");
  LabelTytulWydruku2Z = label("LabelTytulWydruku2Z", "OBCIĄŻENIE PUNKTÓW STAŁYCH - Kompensator \"2Z\"");
  Label_Blad_L = label("Label_Blad_L", "Nieprawidłowe dane dla kompensatora typu L!");
  Label_Blad_U = label("Label_Blad_U", "Nieprawidłowe dane dla kompensatora typu U!");
  Label_Blad_Z = label("Label_Blad_Z", "Nieprawidłowe dane dla kompensatora typu Z!");
  Label_Blad_B = label("Label_Blad_B", "Nieprawidłowe dane!");
  Label_Blad_M = label("Label_Blad_M", "Nieprawidłowe dane dla kompensatora  mieszkowego!");
  Label_Blad_2Z = label("Label_Blad_2Z", "Nieprawidłowe dane dla kompensatora typu 2Z!");
  Label_Blad_Drukarki = label("Label_Blad_Drukarki", "Błąd wydruku!");
  LabelData = label("LabelData", "Data:");
  LabelTytulDanych = label("LabelTytulDanych", "Dane:");
  LabelTytulWynikow = label("LabelTytulWynikow", "Wyniki:");
  LabelMaterial = label("LabelMaterial", "Materiał:");
  LabelRura = label("LabelRura", "Rura:");
  LabelGeometria = label("LabelGeometria", "Geometria:");
  LabelKompensator = label("LabelKompensator", "Kompensator:");
  LabelDwew = label("LabelDwew", "Dwew");
  LabelBlednyKatalog = label("LabelBlednyKatalog", "Pominięte błędne wiersze katalogu");
  // The printout images get the same nullptr parent and an empty third argument.
  auto image = [this](const char* name) { return Make<Image>(name, nullptr, ""); };
  ImagePrnLogo = image("ImagePrnLogo");
  ImagePrnOpis = image("ImagePrnOpis");
  ImagePrnLogotypy = image("ImagePrnLogotypy");
  ImagePrnWWW = image("ImagePrnWWW");
  ImagePrnL = image("ImagePrnL");
  ImagePrnU = image("ImagePrnU");
  ImagePrnZ = image("ImagePrnZ");
  ImagePrnB = image("ImagePrnB");
  ImagePrnM = image("ImagePrnM");
  ImagePrn2Z = image("ImagePrn2Z");
  // Both rich edits start with an empty line list.
  REWeWy = Make<RichEdit>("REWeWy", nullptr, std::vector<std::string>{});
  REDat = Make<RichEdit>("REDat", nullptr, std::vector<std::string>{});
}

TAutorOkno::TAutorOkno()
    : Form("AutorOkno", "O programie ZORVAN TERMOWAL     Obciążenia Punktów Stałych") {
  SetHint("Informacje o programie.");
  // The panel's hint is built at run time from MakerMailAddress, so changing that constant changes
  // the hint.
  Panel1 = Make<Plain>(Kind::Panel, "Panel1", nullptr, "",
                       std::string("Wyślij e-mail do ZORVAN TERMOWAL (") + MakerMailAddress + ").");
  ProgramIcon = Make<Image>("ProgramIcon", Panel1, "");
  Comments = Make<Label>("Comments", Panel1, "Program do wyznaczania obciążeń  punktów stałych rurociągów.");
  Version = Make<Label>("Version", Panel1, "Wersja: ");
  VersionVal = Make<Plain>(Kind::StaticText, "VersionVal", Panel1, "0.0.0.0");
  CopyrightVal = Make<Label>("CopyrightVal", Panel1, "© 2026 ZORVAN TERMOWAL");
  // LabelBiosLook starts with an empty caption but is styled red and bold here. Any caption it is
  // given later shows in that style without being styled again.
  LabelBiosLook = Make<Label>("LabelBiosLook", Panel1, "");
  LabelBiosLook->SetFontColour(FontColour::Red);
  LabelBiosLook->SetBold(true);
  BitBtnOK = Make<Command>(Kind::Button, "BitBtnOK", nullptr, "Zamknij", "Zamknięcie okienka.");
}

// Must run after the constructor, since VersionVal is created there.
void TAutorOkno::FormCreate() { VersionVal->SetCaption(platform::ProgramFileVersion()); }

TFormPOMOC::TFormPOMOC() : Form("FormPOMOC", "ZORVAN TERMOWAL  INSTRUKCJA OBSŁUGI PROGRAMU") {
  SetHint("Instrukcja programu.");
  // The manual box starts with a single line saying the help file is missing.
  RichEdit1 = Make<RichEdit>("RichEdit1", nullptr, std::vector<std::string>{"Brak pliku pomocy!"});
  // This Panel1 carries only the print and close buttons; the manual box is created with a nullptr
  // parent.
  Panel1 = Make<Plain>(Kind::Panel, "Panel1", nullptr);
  BitBtnDrukujPomoc = Make<Command>(Kind::Button, "BitBtnDrukujPomoc", Panel1, "Dukuj", "Drukuj instrukcję.");
  BitBtnZamknijPomoc =
      Make<Command>(Kind::Button, "BitBtnZamknijPomoc", Panel1, "Zamknij", "Zamknięcie okienka.");
  PrintDialog1 = Make<Plain>(Kind::Dialog, "PrintDialog1", nullptr);
}

}  // namespace zorvan
