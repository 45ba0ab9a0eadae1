#pragma once
// What the print and layout panels ask of the main window: the board pass that follows a run
// or a change of layout, and the shared font lists, whose font and size print the texts that
// name none of their own.
struct PaintOptions;

class PrintHost {
public:
    virtual ~PrintHost() = default;
    // Ends the edit of the box that has the keyboard, and a text typed in place, so that a
    // run prints what they show.
    virtual void CommitPendingEdits() = 0;
    // Repaints the design board.
    virtual void RepaintBoard() = 0;
    // Puts the font and size shown in the shared font lists into `options`.
    virtual void TakeListFonts(PaintOptions& options) const = 0;
};
