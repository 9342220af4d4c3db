// libFuzzer target: any bytes as a language file. Reading must stay within
// its bounds, and every record read must survive the round trip through
// the readable form unchanged.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/byte_source.h"
#include "localisation/language_file.h"
#include "localisation/language_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorvan::MemorySource source(std::string_view(reinterpret_cast<const char*>(data), size));
  std::vector<zorvan::LanguageRecord> records;
  zorvan::ReadLanguageRecords(source, records);
  std::vector<std::string> problems;
  const auto back = zorvan::LanguageRecordsFromText(zorvan::LanguageRecordsToText(records), problems);
  if (!problems.empty() || back.size() != records.size()) __builtin_trap();
  for (std::size_t i = 0; i < records.size(); ++i)
    if (back[i].key != records[i].key || back[i].translation != records[i].translation ||
        back[i].comment != records[i].comment ||
        zorvan::EncodeLanguageRecord(back[i]) != zorvan::EncodeLanguageRecord(records[i]))
      __builtin_trap();
  return 0;
}
