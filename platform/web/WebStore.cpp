// The settings store in the browser: the Tumblor.conf text in localStorage, read once at start
// and written whole at each commit, through the desktop's own document code.
#include "platform/web/Bridge.h"
#include "platform/web/WebServices.h"

namespace tumblor::web {

WebStore::WebStore(Found found, std::string bytes, std::string because) : found_(found) {
    // Only a text that was found is parsed; in the other two cases the document stays empty and
    // reads give their fallbacks.
    if (found_ == Found::Store) doc_ = ini::IniDocument(std::move(bytes));
    if (found_ != Found::Unreadable) return;
    notice_ = "Tumblor cannot read the settings this browser keeps for it: " + because +
              ". The game starts with the built-in settings and high-score list. When you quit, "
              "those settings are kept under the name Tumblor.conf.unreadable and new ones are "
              "saved in their place.";
}

std::string WebStore::ReadText(const std::string&, const std::string& section,
                               const std::string& key, const std::string& fallback) {
    // Reads see the last committed document, not the writes still waiting in written_.
    return doc_.Get(section, key).value_or(fallback);
}

void WebStore::WriteText(const std::string&, const std::string& section, const std::string& key,
                         const std::string& value) {
    // Writing the same key again before a commit replaces the waiting value.
    written_[{section, key}] = value;
}

bool WebStore::Commit() {
    // The changes are made on a copy, so a refused write leaves doc_ as it was, matching the text
    // last read or stored.
    ini::IniDocument next = doc_;
    for (const auto& [name, value] : written_) next.Set(name.first, name.second, value);
    written_.clear();
    std::string content = next.Text();
    // An empty answer means the text was stored; otherwise it is the reason, which WhyNotSaved
    // gives out.
    why_ = tumblor_page_store_write(content.data(), static_cast<int>(content.size()));
    if (!why_.empty()) return false;
    doc_ = ini::IniDocument(std::move(content));
    found_ = Found::Store;
    // The store now holds a text that can be read, so the notice from the start no longer applies.
    notice_.clear();
    return true;
}

std::string WebStore::Describe() {
    return "this browser's storage for the page (Tumblor.conf in localStorage)";
}

}  // namespace tumblor::web
