#include "project/text_document.h"

#include "project/rtf.h"
#include "text/cp1250.h"
#include "text/utf16.h"

namespace zorvan::project {
namespace {

// UTF-16 code units of the bytes after a byte-order mark; an odd last byte
// is not a unit and is dropped.
std::u16string Utf16Units(std::string_view bytes, bool big_endian) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
    units += static_cast<char16_t>(big_endian ? (b0 << 8) | b1 : (b1 << 8) | b0);
  }
  return units;
}

// Well-formed UTF-8 of UTF-8 bytes; malformed sequences become U+FFFD.
std::string CleanUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) text::AppendUtf8(out, text::DecodeUtf8(bytes, i));
  return out;
}

}  // namespace

// CR and LF are never part of a multi-byte sequence, so the split works on
// bytes.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size() && lines.size() < kMaxDocumentLines; ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size() && lines.size() < kMaxDocumentLines) lines.emplace_back(text.substr(start));
  return lines;
}

std::vector<std::string> ReadPlainTextLines(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return SplitLines(text::Utf16ToUtf8(Utf16Units(bytes.substr(2), false)));
  if (bytes.starts_with("\xFE\xFF")) return SplitLines(text::Utf16ToUtf8(Utf16Units(bytes.substr(2), true)));
  if (bytes.starts_with(text::kUtf8ByteOrderMark))
    return SplitLines(CleanUtf8(bytes.substr(text::kUtf8ByteOrderMark.size())));
  // What an editor on Linux writes: UTF-8 without a byte-order mark.
  if (text::IsMultiByteUtf8(bytes)) return SplitLines(bytes);
  return SplitLines(text::Cp1250ToUtf8(bytes));
}

std::vector<std::string> ReadDocumentLines(std::string_view bytes, std::vector<bool>* bold) {
  std::vector<std::string> lines;
  if (ReadRtfDocument(bytes, lines, nullptr, bold)) return lines;
  lines = ReadPlainTextLines(bytes);
  if (bold != nullptr) bold->assign(lines.size(), false);
  return lines;
}

bool ReadDocument(ByteSource& source, std::vector<std::string>& lines, std::string* error,
                  std::vector<bool>* bold) {
  lines.clear();
  if (bold != nullptr) bold->clear();
  std::string bytes;
  switch (ReadAll(source, kMaxDocumentBytes, bytes)) {
    case ReadAllStatus::Ok:
      lines = ReadDocumentLines(bytes, bold);
      return true;
    case ReadAllStatus::Failed:
      if (error) *error = "reading the document failed";
      return false;
    case ReadAllStatus::TooLarge:
      if (error) *error = "document larger than " + std::to_string(kMaxDocumentBytes >> 20) + " MiB";
      return false;
  }
  return false;
}

}  // namespace zorvan::project
