#pragma once

#include "orvanta/browser/browser_controls.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace orvanta {

class BuildRunner;
class FontDialog;
class PageView;
class RangeView;
class VerseIndex;

// The Mushaf browser (Form2): a choice panel over the page text, the verse
// index and the tafsir area. It opens in its initial state, with the panel
// centred; choosing a page in Combo4, or a surah's verse range and "بحث",
// slides the panel to the top and shows the page or the range.
class BrowserWindow : public QWidget {
    Q_OBJECT
public:
    explicit BrowserWindow(QWidget* parent = nullptr);
    ~BrowserWindow() override;

    const BrowserControls& controls() const { return c_; }

    // 1 in the page view, 0 otherwise; chooses the layout rules.
    quint8 ViewMode() const { return viewMode_; }
    void setViewMode(quint8 mode) { viewMode_ = mode; }

    // The inner width and height in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;

    // Applies the display font settings to the page text, falling back to
    // "MS Sans Serif" at the first step that fails.
    void ApplyTextFont();

    // Runs the page and range builds one at a time.
    BuildRunner* builds() const { return builds_.get(); }

    // The verses found by the running or last range build.
    float MatchCount() const;

    // The resize rules, for the window's size now.
    void Form_Resize();

    // Every raised picture button back to its normal face.
    void flattenButtons();

    // Moves the mouse pointer to the middle of an area of the window given in
    // twips, shifted as the window's frame is: to the screen pixel
    // ((left + X + W / 2 + 60) / twips per pixel, (top + Y + H / 2 + 360) /
    // twips per pixel), rounded half to even, where left and top are the
    // window's position in twips.
    void MU_1(double X, double Y, double W, double H);

    // The format command (Command1, the button "تنسيق"): the font options
    // dialog, owned by this window, and the pointer moved off the button. The
    // dialog sets this window's verse box and the results window's, once
    // that window has handed its box over.
    FontDialog* Command1_Click();
    void setResultsVerseBox(QWidget* form1Text1) { resultsVerseBox_ = form1Text1; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Ctrl+PgDn and Ctrl+PgUp turn to the next and the previous page from
    // anywhere in the window, as choosing that page in Combo4 does; the
    // first and the last page turn no further.
    void addPageKeys();
    void turnPage(int by);
    static constexpr int kPageCount = 604;

    void Form_Load();
    void Form_Activate();
    void setInitialState();
    // The pointer over the panel (k = 0) or over picture button k.
    void Picture2_MouseMove(int k);

    BrowserControls c_;
    quint8 viewMode_ = 0;
    // The window's helpers reach into it and its controls, the verse index
    // even from an event filter on the list. Members, not children, they go
    // with the window's own members, while the window is whole and before
    // QWidget's destructor deletes the controls and sends them its events.
    std::unique_ptr<BuildRunner> builds_;
    std::unique_ptr<PageView> pageView_;
    std::unique_ptr<VerseIndex> verseIndex_;
    std::unique_ptr<RangeView> rangeView_;
    QPointer<FontDialog> fontDialog_;
    QPointer<QWidget> resultsVerseBox_;
};

} // namespace orvanta
