#include "model/DesignNames.h"

namespace {
LabelView g_mainView;
EditorMode g_mainMode;
}  // namespace

LabelView& MainView() { return g_mainView; }
EditorMode& MainEditorMode() { return g_mainMode; }
