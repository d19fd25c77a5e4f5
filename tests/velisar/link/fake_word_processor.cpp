/*
 * Keeps a document in memory for the link's tests: its text, and a font name and a font size for
 * each character in two lists that always stay as long as the text. Every interface call first
 * checks live(), so nothing works until attach() has succeeded while running is true, and nothing
 * works after gone is set. Range calls also need takeSelectionRange() first; a rangeStart_ of -1
 * means no range has been taken. rangePaste replaces the range and rangeInsertAfter extends it, so
 * the range then covers all the text written through it.
 */
#include "fake_word_processor.h"

#include <set>

namespace velisar {

// Puts the caret at 0 and drops any range, so a range taken in the earlier document is never
// applied to the new text.
void FakeWordProcessor::setDocument(const QString& text, const QString& fontName, double fontSize) {
    text_ = text;
    fontNames_ = QList<QString>(text.size(), fontName);
    fontSizes_ = QList<double>(text.size(), fontSize);
    selStart_ = selEnd_ = 0;
    rangeStart_ = rangeEnd_ = -1;
}

// Characters past the end of the text are ignored, so "to" may be larger than the text.
void FakeWordProcessor::setFont(qint32 from, qint32 to, const QString& fontName, double fontSize) {
    for (qint32 i = from; i < to && i < text_.size(); ++i) {
        fontNames_[i] = fontName;
        fontSizes_[i] = fontSize;
    }
}

// Unlike setSelection, this sets the selection without checking that the link is attached or that
// the bounds fit the text.
void FakeWordProcessor::select(qint32 start, qint32 end) {
    selStart_ = start;
    selEnd_ = end;
}

bool FakeWordProcessor::attach() {
    // Every attempt is counted, including failed ones.
    ++attachCount;
    attached_ = running;
    return attached_;
}

std::optional<QString> FakeWordProcessor::identity() {
    if (!live())
        return std::nullopt;
    return QStringLiteral("Writer");
}

std::optional<SelectionBounds> FakeWordProcessor::selectionBounds() {
    if (!live() || !boundsReadable)
        return std::nullopt;
    return SelectionBounds{selStart_, selEnd_};
}

// A reversed selection or an end past the text is refused; an end equal to the length, which
// selects up to the last character, is accepted.
bool FakeWordProcessor::setSelection(qint32 start, qint32 end) {
    if (!live() || start < 0 || start > end || end > text_.size())
        return false;
    select(start, end);
    return true;
}

std::optional<QString> FakeWordProcessor::selectedText() {
    if (!live())
        return std::nullopt;
    return text_.mid(selStart_, selEnd_ - selStart_);
}

std::optional<int> FakeWordProcessor::documentCount() {
    return live() ? std::optional(documents) : std::nullopt;
}

// A bare caret takes the font of the character before it, or of the first character at position 0.
// A selection whose characters use more than one font name gives an empty name; for example, two
// characters in "Amiri" and "DejaVu Sans" give "".
std::optional<QString> FakeWordProcessor::selectionFontName() {
    if (!live())
        return std::nullopt;
    if (selStart_ == selEnd_)
        return fontNameAt(std::max(0, selStart_ - 1));
    const std::set<QString> names(fontNames_.begin() + selStart_, fontNames_.begin() + selEnd_);
    return names.size() == 1 ? *names.begin() : QString();
}

std::optional<double> FakeWordProcessor::selectionFontSize() {
    if (!live() || !fontSizeReadable)
        return std::nullopt;
    if (selStart_ == selEnd_)
        return fontSizeAt(std::max(0, selStart_ - 1));
    // Unlike the name, mixed sizes give no value at all rather than an empty one.
    const std::set<double> sizes(fontSizes_.begin() + selStart_, fontSizes_.begin() + selEnd_);
    if (sizes.size() != 1)
        return std::nullopt;
    return *sizes.begin();
}

bool FakeWordProcessor::setSmartCutPaste(bool on) {
    if (!live())
        return false;
    smartCutPaste = on;
    return true;
}

// The range copies the selection as it stands now; a later select() does not move it.
bool FakeWordProcessor::takeSelectionRange() {
    if (!live() || !rangeTakeable)
        return false;
    rangeStart_ = selStart_;
    rangeEnd_ = selEnd_;
    return true;
}

void FakeWordProcessor::insertAt(qint32 pos, const QString& text) {
    // The new text takes the font of the character before pos, or of the first character at pos 0.
    // On an empty document it gets "Amiri" at 16.
    const qint32 from = pos > 0 ? pos - 1 : 0;
    const QString name = fontNames_.value(from, QStringLiteral("Amiri"));
    const double size = fontSizes_.value(from, 16);
    text_.insert(pos, text);
    fontNames_.insert(pos, text.size(), name);
    fontSizes_.insert(pos, text.size(), size);
}

bool FakeWordProcessor::rangePaste(const QString& text) {
    if (!hasRange())
        return false;
    // The pasted text takes the font of the first character it replaces.
    const QString name = fontNames_.value(rangeStart_);
    const double size = fontSizes_.value(rangeStart_);
    text_.remove(rangeStart_, rangeEnd_ - rangeStart_);
    fontNames_.remove(rangeStart_, rangeEnd_ - rangeStart_);
    fontSizes_.remove(rangeStart_, rangeEnd_ - rangeStart_);
    // Example: for a range [3, 5) with the text " ", two characters are removed and one is
    // inserted at 3 in the font of the old character 3, so rangeEnd_ becomes 4. If the name read
    // above is empty, the font chosen by insertAt stays.
    insertAt(rangeStart_, text);
    if (!name.isEmpty())
        setFont(rangeStart_, rangeStart_ + text.size(), name, size);
    rangeEnd_ = rangeStart_ + text.size();
    return true;
}

bool FakeWordProcessor::setRangeFontName(const QString& name) {
    if (!hasRange())
        return false;
    for (qint32 i = rangeStart_; i < rangeEnd_; ++i)
        fontNames_[i] = name;
    return true;
}

bool FakeWordProcessor::setRangeFontSize(double size) {
    if (!hasRange())
        return false;
    for (qint32 i = rangeStart_; i < rangeEnd_; ++i)
        fontSizes_[i] = size;
    return true;
}

bool FakeWordProcessor::rangeInsertAfter(const QString& text) {
    if (!hasRange())
        return false;
    // The inserted text takes the font of the range's last character, which is usually the text
    // just pasted.
    insertAt(rangeEnd_, text);
    rangeEnd_ += text.size();
    return true;
}

std::optional<QString> FakeWordProcessor::rangeText() {
    if (!hasRange())
        return std::nullopt;
    // After a paste and an insert this returns both together, for example " " followed by the
    // inserted entry.
    return text_.mid(rangeStart_, rangeEnd_ - rangeStart_);
}

} // namespace velisar
