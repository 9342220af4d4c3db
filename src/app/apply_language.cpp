// The language application: the one operation that puts a language into
// effect.

#include "app/application.h"

namespace zorvan {

void Application::ApplyLanguage() {
  if (language.LoadLanguageFile(language.LanguageFileToApply)) {
    language.LanguagePending = false;
    translator.DesignTexts.Rewind();
    TFormKompensacja& main = *FormKompensacja;
    main.LabelWyliczonaRoznicaTemperatur->SetCaption("");
    // The error label's caption is the last calculation's message, no text
    // of the design: looked up, it would be appended to the language file
    // for a translator. The recalculation after the application sets it
    // again, in the new language.
    main.LabelErr->SetCaption("");
    translator.TranslateForm(main);
    // The temperature difference again, with the translated unit.
    main.OkreslenieRoznicyTemperatury();
    // The author line is looked up like every label but always keeps its
    // design text.
    const std::string copyright = AutorOkno->CopyrightVal->Caption();
    translator.TranslateForm(*AutorOkno);
    AutorOkno->CopyrightVal->SetCaption(copyright);
    // The order of the windows is the order of the recorded design texts.
    translator.TranslateForm(*FormWyborJezyka);
    translator.TranslateForm(*FormPOMOC);
    translator.TranslateForm(*FormRoboczy);
    main.FillCatalogueLists();
    lists_filled_ = true;
    translator.RecordingDesignTexts = false;
    translator.DesignTexts.Rewind();
  }
  language.TranslationTable.clear();
}

}  // namespace zorvan
