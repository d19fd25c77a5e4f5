#pragma once

#include "orvanta/store/font_settings_values.h"
#include "orvanta/store/surah_info.h"

#include <QString>

namespace orvanta {

// The values one run of Orvanta keeps and several windows share. They live
// together so that a run has one clear beginning: resetProgramState() gives
// the values a fresh start has, which every test uses before it begins.
// Each value keeps the name its readers know it by; the shortcuts below
// (SearchWord, DiacriticsMode, BackToResults) and the functions AppDir(),
// SurahInfo(), FontSettings(), wordSearchRunning() and programEnding() read
// these fields.
struct ProgramState {
    // The program folder with one trailing separator; empty until AppDir()
    // first takes the executable's folder.
    QString AppDir;

    // The searched word as the last search stored it: as typed for a search
    // with diacritics, without its marks (code 240 and above) for one
    // without. Empty until the first search.
    QString SearchWord;

    // 1 when the shown verse is to be matched with its diacritics. Set by a
    // search with diacritics and by checking the dialog's "بحث بالحركات";
    // only clearing that box sets it back to 0.
    quint8 DiacriticsMode = 0;

    // 1 once the browser has been left through its back command, so that
    // closing the hidden browser later does not end the program; 0 again
    // whenever the browser becomes active.
    quint8 BackToResults = 0;

    // The surah facts as the last valid LoadSurahInfo left them.
    SurahInfoTexts SurahInfo;

    // The display font every window applies; the defaults until the first
    // LoadFontSettings.
    FontSettingsValues FontSettings;

    // True while a word search scans the verse file: the results window then
    // ignores clicks in its lists and the copy commands.
    bool WordSearchRunning = false;

    // True once the program has been told to end: waits that yield to the
    // event queue break off.
    bool ProgramEnding = false;
};

ProgramState& programState();

// Starts the values afresh, as a new run of the program has them.
void resetProgramState();

} // namespace orvanta
