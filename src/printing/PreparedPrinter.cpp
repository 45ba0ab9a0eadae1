#include "printing/PreparedPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <cups/cups.h>

namespace {

// What is kept of the printer last made ready.
struct Prepared {
    QString name;                       // as the print panel lists it (queue/instance)
    bool known = false;                 // the print system lists it
    std::unique_ptr<QPrinter> native;   // Qt's printer for it (also what it would be told)
    // Our own hand-over: the queue as the print system describes it, and a PDF printer.
    cups_dest_t* dest = nullptr;
    cups_dinfo_t* info = nullptr;
    std::unique_ptr<QPrinter> pdf;
    std::unique_ptr<QTemporaryDir> folder;
    int jobs = 0;

    bool direct() const { return dest && info && pdf && folder && folder->isValid(); }

    void forgetQueue()
    {
        if (info) cupsFreeDestInfo(info);
        if (dest) cupsFreeDests(1, dest);
        info = nullptr;
        dest = nullptr;
    }

    void forget()
    {
        forgetQueue();
        native.reset();
        pdf.reset();
        folder.reset();
        name.clear();
        known = false;
    }

    // The queue's name without the instance, as jobs are sent to it.
    QByteArray queue() const { return name.section(QLatin1Char('/'), 0, 0).toLocal8Bit(); }

    bool askQueue()
    {
        forgetQueue();
        const QByteArray q = queue();
        if (q.isEmpty()) return false;
        dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, q.constData(), nullptr);
        if (dest) info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
        if (!info) forgetQueue();
        return dest != nullptr;
    }
};

Prepared& ThePrinter()
{
    static Prepared* prepared = new Prepared;   // print system objects: never torn down at exit
    return *prepared;
}

// The job settings Qt's printer gives the print system for a document of `printer`, whose
// sides are those `native` was set to.
int JobOptions(const QPrinter& printer, const QPrinter& native, cups_option_t** options)
{
    int n = 0;
    n = cupsAddOption("media", printer.pageLayout().pageSize().key().toLocal8Bit().constData(), n, options);
    if (printer.copyCount() > 1) {
        n = cupsAddOption("copies", QByteArray::number(printer.copyCount()).constData(), n, options);
        if (printer.collateCopies()) n = cupsAddOption("Collate", "True", n, options);
    }
    const char* sides = "one-sided";
    switch (native.duplex()) {
    case QPrinter::DuplexNone: break;
    case QPrinter::DuplexAuto:
        sides = printer.pageLayout().orientation() == QPageLayout::Portrait ? "two-sided-long-edge" : "two-sided-short-edge";
        break;
    case QPrinter::DuplexLongSide: sides = "two-sided-long-edge"; break;
    case QPrinter::DuplexShortSide: sides = "two-sided-short-edge"; break;
    }
    n = cupsAddOption("sides", sides, n, options);
    if (printer.pageLayout().orientation() == QPageLayout::Landscape) n = cupsAddOption("landscape", "", n, options);
    return n;
}

// Sends the file to the queue as one job; false when the queue refused it (a job it began is
// cancelled).
bool SendFile(Prepared& p, const QString& path, const QString& title, bool& queueRefused)
{
    queueRefused = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    cups_option_t* options = nullptr;
    const int count = JobOptions(*p.pdf, *p.native, &options);
    int job = 0;
    const ipp_status_t created = cupsCreateDestJob(CUPS_HTTP_DEFAULT, p.dest, p.info, &job,
                                                   title.toLocal8Bit().constData(), count, options);
    cupsFreeOptions(count, options);
    if (created >= IPP_STATUS_REDIRECTION_OTHER_SITE || job <= 0) {
        queueRefused = true;
        return false;
    }
    const QByteArray queue = p.queue();
    const QByteArray document = QFileInfo(path).fileName().toLocal8Bit();
    bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, document.constData(), CUPS_FORMAT_AUTO, 1) ==
                HTTP_STATUS_CONTINUE;
    QByteArray chunk;
    while (sent && !file.atEnd()) {
        chunk = file.read(1 << 16);
        if (chunk.isEmpty()) {
            sent = false;
            break;
        }
        sent = cupsWriteRequestData(CUPS_HTTP_DEFAULT, chunk.constData(), size_t(chunk.size())) == HTTP_STATUS_CONTINUE;
    }
    const ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData());
    if (!sent || finished >= IPP_STATUS_REDIRECTION_OTHER_SITE) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
        return false;
    }
    return true;
}

}  // namespace

void PreparePrinter(const QString& name)
{
    Prepared& p = ThePrinter();
    if (p.known && p.name == name) return;
    p.forget();
    if (name.isEmpty()) return;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) return;
    p.name = name;
    p.known = true;
    p.native = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!p.askQueue()) return;
    p.folder = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("pelmora-print-XXXXXX")));
    p.pdf = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p.pdf->setOutputFormat(QPrinter::PdfFormat);
    p.pdf->setResolution(p.native->resolution());
    if (!p.direct()) p.forgetQueue();
}

void PreparePrinterSoon(const QString& name)
{
    if (!QCoreApplication::instance() || name.isEmpty()) return;
    QTimer::singleShot(0, QCoreApplication::instance(), [name] { PreparePrinter(name); });
}

void ForgetPreparedPrinter() { ThePrinter().forget(); }

PrinterJob::PrinterJob(const QString& name) : m_name(name)
{
    PreparePrinter(name);
    Prepared& p = ThePrinter();
    if (!p.known || p.name != name) return;
    if (p.direct()) {
        m_file = p.folder->filePath(QStringLiteral("job-%1.pdf").arg(++p.jobs));
        QFile::remove(m_file);
        p.pdf->setOutputFileName(m_file);
        m_printer = p.pdf.get();
        return;
    }
    // Handed over by Qt's printer, built afresh as before.
    m_own = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    m_printer = m_own.get();
}

PrinterJob::~PrinterJob()
{
    if (!m_file.isEmpty()) QFile::remove(m_file);
}

bool PrinterJob::handOver()
{
    if (m_file.isEmpty()) return true;   // Qt's printer handed it over as the document ended
    if (!QFileInfo::exists(m_file)) return true;   // nothing was drawn: there is no job
    Prepared& p = ThePrinter();
    if (!p.direct() || p.name != m_name) return false;
    bool refused = false;
    if (SendFile(p, m_file, p.pdf->docName(), refused)) return true;
    // The queue may have changed since it was asked about: ask again and send once more.
    if (refused && p.askQueue() && p.direct()) return SendFile(p, m_file, p.pdf->docName(), refused);
    return false;
}
