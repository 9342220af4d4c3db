#include "shell/shell.h"

#include <filesystem>

#include "calc/list_items.h"
#include "platform/byte_source.h"
#include "project/konfig_zrv.h"
#include "project/text_document.h"
#include "text/chars.h"
#include "text/numbers.h"

namespace zorvan::shell {

namespace {

// The five tab actions: the tab each selects and the component that gets
// the focus there. The double-Z tab has no action.
struct TabActionDesign {
  forms::Command* TFormKompensacja::*action;
  int tab;
  forms::Component* (*focus)(TFormKompensacja&);
};

const TabActionDesign kTabActions[] = {
    {&TFormKompensacja::ActionKompensacjaL, kTabL, [](TFormKompensacja& f) -> forms::Component* { return f.EditLlp; }},
    {&TFormKompensacja::ActionKompensacjaU, kTabU, [](TFormKompensacja& f) -> forms::Component* { return f.EditUB; }},
    {&TFormKompensacja::ActionKompensacjaZ, kTabZ, [](TFormKompensacja& f) -> forms::Component* { return f.EditZH; }},
    {&TFormKompensacja::ActionBrakKompensacji, kTabNoCompensation,
     [](TFormKompensacja& f) -> forms::Component* { return f.PageControl; }},
    {&TFormKompensacja::ActionKompensatorMieszkowy, kTabBellows,
     [](TFormKompensacja& f) -> forms::Component* { return f.ComboBoxMieszek; }},
};

// The skin menu's items and the style name each chooses.
const std::pair<forms::Command* TFormKompensacja::*, const char*> kSkinItems[] = {
    {&TFormKompensacja::Diamond, "Diamond"},
    {&TFormKompensacja::Obsidian, "Obsidian"},
    {&TFormKompensacja::Glossy, "Glossy"},
    {&TFormKompensacja::Metropolis, "Metropolis UI Blue"},
    {&TFormKompensacja::Windows, "Windows"},
};

}  // namespace

SkinLook SkinLookOf(std::string_view style) {
  using forms::Colour;
  if (style == "Diamond") return {false, Colour::WindowText, Colour::WindowText, Colour::White};
  if (style == "Obsidian") return {true, Colour::WindowText, Colour::WindowText, Colour::White};
  if (style == "Glossy") return {true, Colour::Window, Colour::Window, Colour::Rgb(52, 107, 172)};
  if (style == "Metropolis UI Blue") return {true, Colour::WindowText, Colour::WindowText, Colour::White};
  return {false, Colour::WindowText, Colour::WindowText, Colour::White};
}

std::vector<FileFilter> ProjectFileFilters() { return {{"*.ZRV", "*.ZRV"}, {"*.*", "*.*"}}; }

Shell::Shell(Application& app, UiServices& services, MakerSettings settings)
    : app_(app), services_(services), settings_(std::move(settings)) {
  TFormKompensacja& main = Main();
  status_bar_design_ = main.StatusBar->Caption();
  main.DateTimePicker->SetDateTime(services_.Now());
  Wire();
  // The main window's creation ends in the plain system look, then the
  // stored skin goes on before the window is first shown.
  if (const std::optional<std::string> plain = services_.SetStyle(std::string(kDefaultSkin))) skin_ = *plain;
  LoadSkinSetting();
}

Shell::~Shell() { Main().LargeDiagonalReporter = nullptr; }

void Shell::Wire() {
  TFormKompensacja& main = Main();
  // A stiffness diagonal above 1e38 is shown alone in a box, with the
  // window's decimal separator; the calculation then goes on.
  main.LargeDiagonalReporter = [this](double largest) {
    services_.ShowMessage(text::FloatToStr(largest, Main().DecimalSeparator));
  };
  main.ActionOtworz->OnExecute = [this] { ActionOtworzExecute(); };
  main.ActionZapisz->OnExecute = [this] { ActionZapiszExecute(); };
  main.ActionZapiszJako->OnExecute = [this] { ActionZapiszJakoExecute(); };
  main.ActionDrukuj->OnExecute = [this] { ActionDrukujExecute(); };
  main.ActionKoniec->OnExecute = [this] { CloseMainWindow(); };
  main.ActionPomoc->OnExecute = [this] { ActionPomocExecute(); };
  for (const TabActionDesign& d : kTabActions) (main.*d.action)->OnExecute = [this, tab = d.tab] { TabAction(tab); };
  main.ActionUstawienieWersjiJezykowej->OnExecute = [this] { ActionUstawienieWersjiJezykowejExecute(); };
  main.ActionOProgramie->OnExecute = [this] { ActionOProgramieExecute(); };
  // The clear buttons empty their field; nothing is recalculated.
  main.ActionCzyszczenieObiekt->OnExecute = [&main] { main.RichEditObiekt->SetLines({}); };
  main.ActionCzyszczenieWykonal->OnExecute = [&main] { main.EditWykonal->SetText(""); };
  main.ActionCzyszczenieLokalizacja->OnExecute = [&main] { main.EditLokalizacja->SetText(""); };
  for (const auto& [item, style] : kSkinItems)
    (main.*item)->OnExecute = [this, style = style] { ZmianaKoszulki(style); };

  TFormWyborJezyka& dialog = *app_.FormWyborJezyka;
  dialog.OnShow = [this, &dialog] {
    dialog.FormShow();
    dialog.AdjustLanguageInfoColours(skin_);
  };
  dialog.BitBtnOK->OnExecute = [this, &dialog] {
    dialog.BitBtnOKClick();
    CloseWindow(dialog);
  };
  dialog.BitBtn1Anuluj->OnExecute = [this, &dialog] {
    dialog.BitBtn1AnulujClick();
    CloseWindow(dialog);
  };
  TFormPOMOC& help = *app_.FormPOMOC;
  help.OnShow = [this] { LoadManual(); };
  help.BitBtnDrukujPomoc->OnExecute = [this] { BitBtnDrukujPomocClick(); };
  help.BitBtnZamknijPomoc->OnExecute = [this, &help] { CloseWindow(help); };
  TAutorOkno& about = *app_.AutorOkno;
  about.BitBtnOK->OnExecute = [this, &about] { CloseWindow(about); };
}

// ----- Windows -----

void Shell::CloseWindow(forms::Form& window) {
  window.SetVisible(false);
  services_.CloseWindow(window);
}

void Shell::ShowModal(forms::Form& window) {
  window.Show();
  services_.ShowModal(window);
  // However the view's modal loop ended, the window is closed now. Ended
  // with the window still open (the program is ending), it was left as a
  // close of the window leaves it: the language dialog by its Cancel.
  if (window.Visible())
    CloseRequested(window);
  else
    window.SetVisible(false);
}

bool Shell::CloseRequested(forms::Form& window) {
  if (&window == &Main()) return CloseMainWindow();
  // Closing the language dialog any other way than by its buttons is its
  // Cancel: the check box the user changed goes back.
  if (&window == app_.FormWyborJezyka.get()) app_.FormWyborJezyka->BitBtn1AnulujClick();
  CloseWindow(window);
  return true;
}

bool Shell::FormCloseQuery() {
  return services_.AskYesNo(Messages().LabelZapytanie->Caption(), Messages().LabelCzyZakonczyc->Caption());
}

bool Shell::CloseMainWindow() {
  if (!FormCloseQuery()) return false;
  CloseWindow(Main());
  return true;
}

bool Shell::SaveState() {
  // What the user did not confirm does not outlive the run.
  if (app_.FormWyborJezyka->Visible()) app_.FormWyborJezyka->BitBtn1AnulujClick();
  return app_.SaveStateFile();
}

void Shell::Shutdown(bool tell_user) {
  // The inputs wait for the next start in the state file. Where it cannot be
  // written (a program folder installed for all users), the user is told
  // now rather than finding the inputs gone at the next start.
  if (!SaveState() && tell_user) {
    std::error_code ec;
    const std::filesystem::path state = std::filesystem::absolute(std::string(kStateFileName), ec);
    services_.ShowMessage(Messages().BladZapisuPliku->Caption() + ": " +
                          (ec ? std::string(kStateFileName) : state.string()));
  }
  SaveSkinSetting();
}

void Shell::AboutBoxClick() { services_.OpenUrl("mailto:" + settings_.MailAddress); }

// ----- Skins -----

void Shell::ZmianaKoszulki(const std::string& name) {
  if (!PutOnSkin(name)) TellUnknownSkin(name);
}

void Shell::TellUnknownSkin(const std::string& name) {
  services_.ShowMessage(Messages().LabelBrakKoszulki->Caption() + ": " + name);
}

void Shell::TellRefusedCatalogueLines() {
  const std::vector<std::size_t>& lines = app_.catalogue.RefusedLines;
  if (lines.empty()) return;
  constexpr std::size_t kShown = 10;
  std::string numbers;
  for (std::size_t i = 0; i < lines.size() && i < kShown; ++i)
    numbers += (i == 0 ? "" : ", ") + std::to_string(lines[i]);
  if (lines.size() > kShown) numbers += ", …";
  services_.ShowMessage(Messages().LabelBlednyKatalog->Caption() + ": " + Catalogue::kFileName + " (" + numbers +
                        ")");
}

bool Shell::PutOnSkin(const std::string& name) {
  TFormKompensacja& main = Main();
  const SkinLook look = SkinLookOf(name);
  main.ImageLogoNaJasnaKoszulke->SetVisible(!look.dark_logo);
  main.ImageLogoNaCiemnaKoszulke->SetVisible(look.dark_logo);
  main.RichEditObiekt->SetFontColour(look.object_text);
  main.DateTimePicker->SetFontColour(look.picker_text);
  main.DateTimePicker->SetColour(look.picker_ground);
  const std::optional<std::string> active = services_.SetStyle(name);
  if (active) skin_ = *active;
  return active.has_value();
}

void Shell::LoadSkinSetting() {
  std::string name(kDefaultSkin);
  // A value that cannot be read leaves the look of the window's creation,
  // without a logo until a skin is chosen.
  if (services_.ReadSetting(kSkinSettingGroup, kSkinSettingKey, name) == SettingRead::Unreadable) return;
  // The message's text is translated only at the first idle step: told now,
  // it would be Polish whatever the language.
  if (!PutOnSkin(name)) unknown_stored_skin_ = name;
}

void Shell::SaveSkinSetting() { services_.WriteSetting(kSkinSettingGroup, kSkinSettingKey, skin_); }

// ----- The help window -----

void Shell::LoadManual() {
  TFormPOMOC& help = *app_.FormPOMOC;
  const LanguageState& language = app_.language;
  std::vector<std::string> lines;
  std::vector<bool> headings;
  bool loaded = false;
  if (const std::optional<std::string> path = language.HelpFilePath()) {
    FileSource file(*path);
    loaded = file.IsOpen() && project::ReadDocument(file, lines, nullptr, &headings);
  }
  if (!loaded) {
    lines = {Messages().LabelBrakPomocy->Caption() + ": " + language.HelpFileName};
    headings.clear();
  }
  help.RichEdit1->SetLines(std::move(lines), std::move(headings));
}

void Shell::BitBtnDrukujPomocClick() {
  const forms::RichEdit& manual = *app_.FormPOMOC->RichEdit1;
  std::string error;
  if (services_.PrintDocument(Messages().DocPrinterName->Caption(), manual.Lines(), manual.BoldLines(), error) ==
      UiServices::PrintResult::Failed)
    services_.ShowMessage(Messages().Label_Blad_Drukarki->Caption());
}

// ----- Commands -----

bool Shell::KeyShortCut(std::string_view key) {
  if (key.empty()) return false;
  for (const auto& owned : Main().Components())
    if (owned->GetKind() == forms::Kind::Action) {
      auto& action = static_cast<forms::Command&>(*owned);
      if (action.ShortCut() == key) {
        action.Execute();
        return true;
      }
    }
  return false;
}

void Shell::ActionOtworzExecute() {
  if (!services_.AskYesNo(Messages().LabelZapytanie->Caption(), Messages().LabelCzyNoweDane->Caption())) return;
  const std::optional<std::string> name = services_.OpenFileName(ProjectFileFilters());
  if (!name) return;
  if (LoadProjectFile(app_, *name, false))
    Main().NAZWA_PLIKU_Z_DANYMI = *name;
  else
    services_.ShowMessage(Messages().BladOdczytuPliku->Caption() + ": " + *name);
}

void Shell::ActionZapiszExecute() {
  const std::string name = Main().NAZWA_PLIKU_Z_DANYMI;
  if (name == kUntitledProject) {
    ActionZapiszJakoExecute();
    return;
  }
  if (!SaveProjectFile(app_, name)) services_.ShowMessage(Messages().BladZapisuPliku->Caption() + ": " + name);
}

void Shell::ActionZapiszJakoExecute() {
  const std::optional<std::string> name = services_.SaveFileName(ProjectFileFilters(), &ProjectFileFor);
  if (!name) return;
  // The name as given is kept, extension and all; every save writes the
  // ".ZRV" file of its base name.
  if (SaveProjectFile(app_, *name))
    Main().NAZWA_PLIKU_Z_DANYMI = *name;
  else
    services_.ShowMessage(Messages().BladZapisuPliku->Caption() + ": " + *name);
}

report::MakerTexts ReportMakerTexts(const MakerSettings& settings) {
  return {settings.Name, settings.PostalAddress, settings.WebDomain, settings.MailAddress};
}

void Shell::ActionDrukujExecute() {
  // The report always shows fresh results of the tab in front.
  TFormKompensacja& main = Main();
  const int tab = main.PageControl->ActivePageIndex();
  main.Recalculate(tab);
  const report::Report report = report::BuildReport(main, Messages(), tab);
  if (report.outcome != report::Outcome::Ready) {
    // The invalid-data message of the tab, or the print error when the
    // page cannot be made: then no dialog is shown at all, rather than a
    // page printed half.
    services_.ShowMessage(report.message);
    return;
  }
  std::string error;
  if (services_.PrintReport(report.page, ReportMakerTexts(settings_), error) == UiServices::PrintResult::Failed)
    services_.ShowMessage(Messages().Label_Blad_Drukarki->Caption());
}

void Shell::ActionPomocExecute() {
  TFormPOMOC& help = *app_.FormPOMOC;
  // Shown again while it is open, it is only brought to the front: the
  // manual is read when the window opens.
  if (!help.Visible()) help.Show();
  services_.ShowModeless(help);
  help.RichEdit1->SetFocus();
}

void Shell::ActionUstawienieWersjiJezykowejExecute() {
  if (app_.FormPOMOC->Visible()) CloseWindow(*app_.FormPOMOC);
  // OK only names the language; the next idle step applies it.
  ShowModal(*app_.FormWyborJezyka);
}

void Shell::ActionOProgramieExecute() {
  // The box opens on its button whatever had the focus when it last
  // closed: Enter closes it, and never writes a mail by surprise.
  app_.AutorOkno->BitBtnOK->SetFocus();
  ShowModal(*app_.AutorOkno);
}

void Shell::TabAction(int tab) {
  TFormKompensacja& main = Main();
  for (const TabActionDesign& d : kTabActions)
    if (d.tab == tab) {
      main.PageControl->SetActivePageIndex(tab);
      d.focus(main)->SetFocus();
      main.Recalculate(tab);
    }
}

void Shell::Panel2MouseDown(bool shift, bool ctrl) {
  if (app_.FormWyborJezyka->Panel2MouseDown(shift, ctrl)) services_.ShowModeless(*app_.FormRoboczy);
}

// ----- The idle step -----

std::optional<Shell::ListPicks> Shell::CataloguePicks() const {
  const TFormKompensacja& main = Main();
  const TRura* material = nullptr;
  const int chosen = main.ComboBoxMaterial->ItemIndex();
  const auto& materials = main.catalogue().Materials;
  if (main.ComboBoxMaterial->Count() != materials.size() || chosen < 0) return std::nullopt;
  // A list that took a file's text as its one item while empty is no list
  // of the catalogue's, also where the catalogue holds one material.
  const TRura& shown = materials[static_cast<std::size_t>(chosen)];
  if (main.ComboBoxMaterial->Text() != MaterialItem(shown, main.DecimalSeparator)) return std::nullopt;
  // A material of the catalogue chosen with no pipe (one with no sizes, or
  // a file naming none, or naming one not found): the material is the
  // choice, which a language applied must keep, not replace by the first
  // material and its last pipe. Whether a pipe the file names is to be
  // looked for is the idle step's question (TextReadUnfound).
  if (main.SelectedPipeSize(material) == nullptr) {
    if (main.ComboBoxRura->ItemIndex() < 0 || shown.ilosc == 0) return ListPicks{chosen, -1, -1};
    return std::nullopt;
  }
  return ListPicks{chosen, main.ComboBoxRura->ItemIndex(), main.ComboBoxMieszek->ItemIndex()};
}

bool Shell::TextReadUnfound(const ListPicks& picks) const {
  const TFormKompensacja& main = Main();
  const SavedSelections& saved = app_.Saved;
  if (picks.pipe < 0)
    return main.catalogue().Materials[static_cast<std::size_t>(picks.material)].ilosc > 0 &&
           !IsBlankListText(saved.PipeText);
  return picks.compensator < 0 && main.ComboBoxMieszek->Count() > 0 && !IsBlankListText(saved.CompensatorText);
}

std::optional<Shell::ListPicks> Shell::PicksOfTextsRead() {
  LanguageState& language = app_.language;
  const SavedSelections& saved = app_.Saved;
  const std::string to_apply = language.LanguageFileToApply;
  if (saved.MaterialText.empty() && saved.PipeText.empty() && saved.CompensatorText.empty()) return std::nullopt;
  if (saved.LanguageFile.empty() || text::EqualNoCase(saved.LanguageFile, to_apply) ||
      !language.LanguageFileExists(saved.LanguageFile))
    return std::nullopt;
  language.LanguageFileToApply = saved.LanguageFile;
  app_.ApplyLanguage();
  SelectSavedSelections(std::nullopt);
  language.LanguageFileToApply = to_apply;
  language.LanguagePending = true;
  return CataloguePicks();
}

void Shell::SelectSavedSelections(const std::optional<ListPicks>& picks) {
  TFormKompensacja& main = Main();
  const SavedSelections& saved = app_.Saved;
  // The items chosen outrank the file's texts: a language applied must not
  // bring back the project's material in place of the one chosen since, nor
  // leave the lists empty because the texts read (in the language the file
  // was saved in) name no item in the new one. The three go back together,
  // each list rebuilt for the item above it, so that no pipe is taken from
  // another material's list.
  // A list without a selection stays without one: the pipe's handler has
  // chosen its last compensator by then, which the file never named.
  const auto place = [](forms::ComboBox& list, int index) {
    if (index < 0)
      list.SetItemIndex(-1);
    else if (static_cast<std::size_t>(index) < list.Count())
      list.SetItemIndex(index);
  };
  if (picks) {
    place(*main.ComboBoxMaterial, picks->material);
    main.ComboBoxMaterialChange();
    place(*main.ComboBoxRura, picks->pipe);
    main.ComboBoxRuraChange();
    place(*main.ComboBoxMieszek, picks->compensator);
  } else {
    SelectSavedText(*main.ComboBoxMaterial, saved.MaterialText, saved.BlankKeepsChoice);
    main.ComboBoxMaterialChange();
    SelectSavedText(*main.ComboBoxRura, saved.PipeText, saved.BlankKeepsChoice);
    main.ComboBoxRuraChange();
    SelectSavedCompensator(*main.ComboBoxMieszek, *main.ComboBoxRura, saved.CompensatorText, saved.BlankKeepsChoice);
  }
  // The lists' handlers computed with the pipe's last compensator, or not at
  // all when a text read in another language matches no item; the table
  // shows what the lists now hold.
  main.Recalculate(kActiveTab);
}

void Shell::ApplicationEventsIdle() {
  LanguageState& language = app_.language;
  if (!language.LanguagePending) return;
  // The bottom bar's design text goes back first, so that a hint shown
  // before the first language application is not taken for the design text
  // (and looked up and added to the language file as one).
  Main().StatusBar->SetCaption(status_bar_design_);
  // The items the lists hold, else those the file read names, found in the
  // language it was written in (a state file saved in English, a start in
  // Polish): the catalogue's order is the same in every language.
  std::optional<ListPicks> picks = CataloguePicks();
  // Finding the texts read puts their language into effect for a moment;
  // where the language asked for cannot be loaded after it, that one would
  // stay, a language nobody asked for.
  if ((!picks || TextReadUnfound(*picks)) && language.LanguageFileLoadable(language.LanguageFileToApply)) {
    if (std::optional<ListPicks> found = PicksOfTextsRead())
      picks = found;
    else if (text::EqualNoCase(app_.Saved.LanguageFile, language.LanguageFileToApply))
      // Texts written in the language about to be applied name its items:
      // they are selected by their texts. Elsewhere the items found stay.
      picks.reset();
  }
  app_.ApplyLanguage();
  // A language file that is there and cannot be read (not readable for
  // this user, more records than a language file holds) translates nothing.
  // The program still computes: the lists are filled with the catalogue's
  // own names where no language filled them yet, and the user is told which
  // file failed, as for a missing one.
  const bool unreadable = language.LanguagePending && language.LanguageFileExists(language.LanguageFileToApply);
  if (unreadable && !app_.ListsFilled()) app_.FillListsUntranslated();
  SelectSavedSelections(picks);
  language.LanguagePending = false;
  if (unknown_stored_skin_) {
    TellUnknownSkin(*unknown_stored_skin_);
    unknown_stored_skin_.reset();
  }
  // Told once, in the language applied, over the window that shows the lists.
  if (!catalogue_told_) {
    catalogue_told_ = true;
    TellRefusedCatalogueLines();
  }
  if (unreadable) services_.ShowMessage(Messages().BladOdczytuPliku->Caption() + ": " + language.LanguageFileToApply);
  if (!language.LanguageFileExists(language.LanguageFileToApply)) {
    services_.ShowMessage("File not exist:\r" + language.LanguageFileToApply);
    CloseMainWindow();
  }
}

// ----- The two bars -----

Font Shell::MenuBarFont() { return Font{std::string(kWindowFontFace), 10, false}; }

BarDrawing Shell::MenuBarDrawing() const {
  const forms::Component& bar = *Main().StatusBarMenu;
  return {bar.Caption(), bar.GetColour(), bar.GetFontColour(), MenuBarFont()};
}

BarDrawing Shell::StatusBarDrawing() const {
  const forms::Component& bar = *Main().StatusBar;
  return {bar.Caption(), bar.GetColour(), bar.GetFontColour(), Font{std::string(kWindowFontFace), 10, bar.Bold()}};
}

MenuPopup Shell::MenuPopupAt(const MenuBarHit& hit, int window_left, int window_top) {
  TFormKompensacja& main = Main();
  forms::Component* const menus[] = {main.PopupMenuPlik, main.PopupMenuKonfiguracja, main.PopupMenuKoszulka,
                                     main.PopupMenuPomoc};
  return {hit.menu, menus[static_cast<int>(hit.menu)], window_left + 5 + hit.offset, window_top + 53};
}

TextWidthFunction Shell::MenuBarTextWidth() {
  return [this, font = MenuBarFont()](std::string_view text) { return services_.TextWidth(text, font); };
}

MenuPopup Shell::StatusBarMenuMouseDown(MouseButton /*any button*/, int x, int window_left, int window_top) {
  return MenuPopupAt(HitTestMenuBar(app_.translator.StatusMenuText, x, MenuBarTextWidth()), window_left, window_top);
}

std::optional<MenuPopup> Shell::StatusBarMenuKey(std::string_view key, std::optional<MenuBarMenu> open,
                                                 int window_left, int window_top) {
  constexpr int kMenus = 4;
  int menu;
  if (key == "F10" && !open)
    menu = 0;
  else if ((key == "Left" || key == "Right") && open)
    menu = (static_cast<int>(*open) + (key == "Right" ? 1 : kMenus - 1)) % kMenus;
  else
    return std::nullopt;
  return MenuPopupAt(
      MenuBarWord(app_.translator.StatusMenuText, static_cast<MenuBarMenu>(menu), MenuBarTextWidth()),
      window_left, window_top);
}

void Shell::StatusBarClick() { services_.OpenUrl(settings_.WebAddress); }

std::string Shell::ResolveHint(const forms::Form* window, const forms::Component* component) const {
  if (window == nullptr) return {};
  for (const forms::Component* c = component; c != nullptr; c = c->Parent())
    if (!c->Hint().empty()) return c->Hint();
  // The main window's own hint is the maker's contact line, the same in
  // every language (so it is no key of the language files).
  return window == &Main() ? settings_.ContactLine : window->Hint();
}

void Shell::MouseOver(const forms::Form* window, const forms::Component* component) {
  ApplicationEventsHint(ResolveHint(window, component));
}

void Shell::ApplicationEventsHint(const std::string& hint) {
  forms::Component& bar = *Main().StatusBar;
  bar.SetBold(!settings_.WebDomain.empty() && hint.find(settings_.WebDomain) != std::string::npos);
  bar.SetCaption(" " + hint);
}

}  // namespace zorvan::shell
