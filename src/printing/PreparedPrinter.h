#pragma once
// The printer chosen in the print panel, made ready before the key press on Print: what the
// print system says of it (its queue and what it accepts) is asked when the panel is shown or
// the printer is chosen, and kept. A print then paints its sheets into a PDF file and hands
// the file straight to that queue, with the same job settings the print system would be given
// otherwise (title, paper, sides): the key press pays only for the run and the hand-over.
// A printer the print system cannot describe so is printed on through Qt's own printer.
#include <QString>
#include <memory>

class QPrinter;

// Makes the printer `name` ready, from the event loop (soon after the panel shows).
void PreparePrinterSoon(const QString& name);
// Makes the printer `name` ready now (nothing when it is ready already).
void PreparePrinter(const QString& name);
// Forgets what was asked of the print system (the next print asks again).
void ForgetPreparedPrinter();

// One print on the printer `name`, from the key press until the job is handed over.
class PrinterJob {
public:
    explicit PrinterJob(const QString& name);
    ~PrinterJob();
    PrinterJob(const PrinterJob&) = delete;
    PrinterJob& operator=(const PrinterJob&) = delete;

    // The print system does not know the printer.
    bool isNull() const { return m_printer == nullptr; }
    // What the run paints on.
    QPrinter& printer() { return *m_printer; }
    // After the document ended: hands it to the printer's queue. False when the queue refused
    // it. A run that drew nothing hands nothing over.
    bool handOver();

private:
    QString m_name;
    QPrinter* m_printer = nullptr;
    std::unique_ptr<QPrinter> m_own;   // the printer built for this job (not handed over by us)
    QString m_file;                    // the PDF written for our own hand-over
};
