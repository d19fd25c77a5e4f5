#pragma once

#include "orvanta/search/find_controls.h"
#include "orvanta/search/search_request.h"
#include "orvanta/shell/picture_box.h"

class QTimer;

namespace orvanta {

class ResultsWindow;

// The search dialog (frmFind): the word box, the search and close buttons,
// the advanced toggle, a status line and the progress bar; expanded, the
// search with diacritics and the three juz scopes. It is owned by the results
// window and stays in front of it; the search fills the results window and
// the dialog stays open. Closing it discards it: it is made anew, in its
// design state, the next time it is shown. It cannot be closed while a search
// runs.
class FindDialog : public PictureBox {
    Q_OBJECT
public:
    explicit FindDialog(ResultsWindow* owner);

    const FindControls& controls() const { return c_; }

    // The dialog's height with its caption and border, in twips: 1995
    // collapsed, 3525 expanded. Its width inside is 5505.
    double outerHeight() const { return outerHeight_; }
    static constexpr double kCollapsedHeight = 1995;
    static constexpr double kExpandedHeight = 3525;
    static constexpr double kInnerWidth = 5505;
    // What the caption and the border of a fixed dialog take of its height.
    static constexpr double kFrameHeight = 435;

    // The advanced toggle's state: ">>" collapsed, "<<" expanded.
    QString Tag() const { return tag_; }

    // The dialog's state as a search reads it.
    SearchRequest request() const;

    // The search (Picture2(1), its caption and icon, Enter in Text1).
    void search();

    // The status line; it sizes itself to its text.
    void showStatus(const QString& text);
    // The running count of hits, which changes many times a second: shown
    // at the screen's pace, its text made only then; replaced by the next
    // ShowStatus.
    void showLiveHitCount(int hitCount);
    // The look of the dialog while a search runs and after it.
    void prepareForSearch();
    void restoreAfterSearch();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void Text1_Change();
    void Picture2_MouseMove(int index);
    void Surface_MouseMove();
    void toggleAdvanced();
    void printTag();
    void refillCombo3();
    void setOuterHeight(double twips);
    void setStatusText(const QString& text);
    PictureBox* button(int index) const;

    ResultsWindow* owner_;
    FindControls c_;
    QString tag_ = QStringLiteral(">>");
    double outerHeight_ = kCollapsedHeight;
    int liveHitCount_ = 0;
    QTimer* statusRefresh_ = nullptr;
};

} // namespace orvanta
