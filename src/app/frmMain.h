#pragma once
// The main window. Its controls and form-level state are named as the rest of the program
// refers to them; each subsystem implements its handlers in its own source files.
#include <QMainWindow>

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    void Form_Load();
};

// The one main window of the program (null before start-up and after shutdown).
extern frmMain* gMainForm;
