// Select All, Delete and Undo on a label of 2,000 mixed objects, each command as the user
// runs it (with the repaint it makes).
#include "BenchSupport.h"
#include "app/frmMain.h"
#include "model/Globals.h"
#include "board/BoardControls.h"
#include "editing/EditingCommands.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

ObjectTable MixedLabel(int count)
{
    ObjectTable t;
    const int16_t kinds[] = {KindText, KindBarcode, KindRectangle, KindDataField, KindLine,
                             KindEllipse, KindRoundedRectangle, KindPicture};
    for (int i = 0; i < count; ++i) {
        ObjectRecord r;
        r.Kind = kinds[i % 8];
        r.X = static_cast<float>((i * 7) % 85);
        r.Y = static_cast<float>((i * 3) % 50);
        r.Width = 12 + i % 10;
        r.Height = r.Kind == KindLine ? 0.5 : 6 + i % 5;
        r.setFontName(QStringLiteral("Arial"));
        r.FontSize = 8 + i % 4;
        switch (r.Kind) {
        case KindText: r.setText(QStringLiteral("Item %1").arg(i)); break;
        case KindBarcode: r.setText(QStringLiteral("PN%1").arg(i)); r.Style = 7; r.Flag1 = true; break;
        case KindDataField: r.setText(QStringLiteral("Price")); break;
        case KindPicture: r.Kind = KindRectangle; r.Extra = -1; break;
        default: r.Color = 0x00204080u; r.Extra = (i % 2) ? -1 : 0x00E0E0E0; break;
        }
        t.push_back(r);
    }
    return t;
}

std::unique_ptr<frmMain> MakeForm(int count)
{
    auto form = std::make_unique<frmMain>();
    form->Board->picBoard->setBoardSize(1000, 700);
    form->Board->picBoard->applyZoomScale(1.0);
    form->FormActivated = true;
    gLabelWidth = 100;
    gLabelHeight = 60;
    form->Objects = MixedLabel(count);
    form->Board->RenderLabel(0, 0, false);   // hit labels created once, as on a real board
    return form;
}

// Puts the label back as it was before a timed command changed it, hit labels and all.
void Restore(frmMain& form, const ObjectTable& all)
{
    form.Objects = all;
    form.Board->RenderLabel(0, 0, false);
}

void BM_SelectAll(benchmark::State& state)
{
    auto form = MakeForm(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        form->SelectedIndex = -1;
        form->View.ClearGroup();
        state.ResumeTiming();
        form->Editing->mnuEditSelectAll_Click();
    }
}
BENCHMARK(BM_SelectAll)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_DeleteAll(benchmark::State& state)
{
    auto form = MakeForm(static_cast<int>(state.range(0)));
    const ObjectTable all = form->Objects;
    for (auto _ : state) {
        state.PauseTiming();
        Restore(*form, all);
        form->Editing->mnuEditSelectAll_Click();
        state.ResumeTiming();
        form->Editing->DeleteSelection();
    }
}
BENCHMARK(BM_DeleteAll)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_UndoDeleteAll(benchmark::State& state)
{
    auto form = MakeForm(static_cast<int>(state.range(0)));
    const ObjectTable all = form->Objects;
    for (auto _ : state) {
        state.PauseTiming();
        Restore(*form, all);
        form->Editing->mnuEditSelectAll_Click();
        form->Editing->DeleteSelection();
        state.ResumeTiming();
        form->Editing->mnuUndo_Click();
    }
}
BENCHMARK(BM_UndoDeleteAll)->Arg(2000)->Unit(benchmark::kMillisecond);

// Undo of the delete of every other object: the restored records go back between the others.
void BM_UndoDeleteEveryOther(benchmark::State& state)
{
    auto form = MakeForm(static_cast<int>(state.range(0)));
    const ObjectTable all = form->Objects;
    for (auto _ : state) {
        state.PauseTiming();
        Restore(*form, all);
        form->SelectedIndex = -1;
        form->View.ClearGroup();
        for (int i = 0; i < static_cast<int>(all.size()); i += 2) form->View.AddGroupMember(i);
        form->Editing->DeleteSelection();
        state.ResumeTiming();
        form->Editing->mnuUndo_Click();
    }
}
BENCHMARK(BM_UndoDeleteEveryOther)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunBenchmarks<QApplication>(argc, argv);
}
