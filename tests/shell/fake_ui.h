#pragma once
// A scripted desktop for the shell: the answers to questions and the names
// the file dialogs give are queued by the test, what a modal window does
// while it is open is a function of the test, and every request the shell
// makes is logged in order as a line of text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/ui_services.h"
#include "text/utf16.h"

namespace zorvan::test {

class FakeUi final : public shell::UiServices {
 public:
  // Answers of the yes/no questions, in order; a question nobody scripted
  // fails the test and is answered No.
  std::deque<bool> answers;
  // Names the open and save dialogs give, in order; nothing is Cancel.
  std::deque<std::optional<std::string>> open_names, save_names;
  // What the user does while a modal window is open.
  std::function<void(forms::Form&)> on_modal;
  // Every request, in order.
  std::vector<std::string> log;
  std::vector<shell::FileFilter> last_filters;
  std::vector<shell::Font> measured_fonts;
  std::map<std::pair<std::string, std::string>, std::string> settings;
  std::int64_t now = 1'700'000'000;
  // Pixels per UTF-16 unit of a measured text.
  int pixels_per_char = 7;

  bool AskYesNo(const std::string& title, const std::string& text) override {
    log.push_back("ask " + title + " | " + text);
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return false;
    }
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  void ShowMessage(const std::string& text) override { log.push_back("message " + text); }
  std::optional<std::string> OpenFileName(const std::vector<shell::FileFilter>& filters) override {
    return Dialog("open", filters, open_names);
  }
  // The file a save under a name replaces, as the shell last told the save
  // dialog.
  SavedFile saved_file;
  std::optional<std::string> SaveFileName(const std::vector<shell::FileFilter>& filters,
                                          const SavedFile& saved) override {
    saved_file = saved;
    return Dialog("save", filters, save_names);
  }
  // What the print dialog and the printer do, in order: Printed, Cancelled
  // or Failed; an unscripted print fails the test and is Cancelled.
  std::deque<PrintResult> print_results;
  // The pages and maker texts printed (or tried), in order.
  std::vector<report::Page> printed;
  std::vector<report::MakerTexts> printed_makers;
  PrintResult PrintReport(const report::Page& page, const report::MakerTexts& maker, std::string& error) override {
    log.push_back("print " + page.document_name);
    printed.push_back(page);
    printed_makers.push_back(maker);
    if (print_results.empty()) {
      ADD_FAILURE() << "unexpected print";
      return PrintResult::Cancelled;
    }
    const PrintResult result = print_results.front();
    print_results.pop_front();
    if (result == PrintResult::Failed) error = "the printer went away";
    return result;
  }
  // What printing a document does; Printed unless a test says otherwise.
  PrintResult document_result = PrintResult::Printed;
  PrintResult PrintDocument(const std::string& job_name, const std::vector<std::string>& lines,
                            const std::vector<bool>& bold, std::string& error) override {
    log.push_back("print document " + job_name);
    printed_lines = lines;
    printed_bold = bold;
    if (document_result == PrintResult::Failed) error = "the printer went away";
    return document_result;
  }
  std::vector<bool> printed_bold;
  // The looks the view has; SetStyle matches them without regard to case.
  // Every look asked for, in order.
  std::vector<std::string> styles = {"Windows", "Diamond", "Obsidian", "Glossy", "Metropolis UI Blue"};
  std::vector<std::string> styles_asked;
  // The lines of the documents printed.
  std::vector<std::string> printed_lines;
  std::optional<std::string> SetStyle(const std::string& name) override {
    styles_asked.push_back(name);
    for (const std::string& style : styles)
      if (style.size() == name.size() &&
          std::equal(style.begin(), style.end(), name.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
          }))
        return style;
    return std::nullopt;
  }
  // What ReadSetting answers instead of looking, when set.
  std::optional<shell::SettingRead> setting_read;
  void OpenUrl(const std::string& url) override { log.push_back("url " + url); }
  int TextWidth(std::string_view text, const shell::Font& font) override {
    measured_fonts.push_back(font);
    return pixels_per_char * static_cast<int>(text::Utf8ToUtf16(text).size());
  }
  void ShowModal(forms::Form& window) override {
    log.push_back("modal " + window.Name());
    if (on_modal) on_modal(window);
  }
  void ShowModeless(forms::Form& window) override { log.push_back("modeless " + window.Name()); }
  void CloseWindow(forms::Form& window) override { log.push_back("close " + window.Name()); }
  shell::SettingRead ReadSetting(std::string_view group, std::string_view key, std::string& value) override {
    if (setting_read) return *setting_read;
    const auto it = settings.find({std::string(group), std::string(key)});
    if (it == settings.end()) return shell::SettingRead::Missing;
    value = it->second;
    return shell::SettingRead::Found;
  }
  bool WriteSetting(std::string_view group, std::string_view key, std::string_view value) override {
    settings[{std::string(group), std::string(key)}] = std::string(value);
    return true;
  }
  std::int64_t Now() override { return now; }

 private:
  std::optional<std::string> Dialog(const char* kind, const std::vector<shell::FileFilter>& filters,
                                    std::deque<std::optional<std::string>>& names) {
    log.push_back(std::string(kind) + " dialog");
    last_filters = filters;
    if (names.empty()) {
      ADD_FAILURE() << "unexpected " << kind << " dialog";
      return std::nullopt;
    }
    std::optional<std::string> name = names.front();
    names.pop_front();
    return name;
  }
};

}  // namespace zorvan::test
