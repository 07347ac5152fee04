// Spreadsheet export through libxlsxwriter, in its constant-memory mode so a year's list streams
// to disk row by row.
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <xlsxwriter.h>

#include "platform/report/LayoutInternal.h"
#include "platform/report/Output.h"
#include "platform/report/Progress.h"

namespace report {

namespace {

constexpr lxw_row_t kMaxRows = 1048576;

rt::RuntimeError failed(const QString& path, const QString& why) {
    return rt::RuntimeError(err::OutputFailed, QStringLiteral("Cannot write %1: %2").arg(path, why));
}

QString heading(const Item& it) {
    if (!it.name.isEmpty()) return it.name;
    if (!it.field.isEmpty()) return it.field;
    return QString();
}

bool isNumeric(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

lxw_datetime toLxw(const QDateTime& t) {
    lxw_datetime d;
    d.year = t.date().year();
    d.month = t.date().month();
    d.day = t.date().day();
    d.hour = t.time().hour();
    d.min = t.time().minute();
    d.sec = t.time().second() + t.time().msec() / 1000.0;
    return d;
}

// Excel takes "#,##0.00" and friends as they are; anything else stays general.
bool excelNumberFormat(const QString& f) {
    if (f.isEmpty()) return false;
    for (QChar c : f)
        if (!(c == '0' || c == '#' || c == ',' || c == '.')) return false;
    return true;
}

}  // namespace

QString exportXlsx(const Document& doc, const QString& requested) {
    QString path = requested;
    if (path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) path += QLatin1Char('x');
    if (!QFileInfo(path).absoluteDir().exists()) throw failed(path, QStringLiteral("the folder does not exist."));

    const std::vector<const Item*> columns = detail::detailColumns(doc);
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* wb = workbook_new_opt(file.constData(), &options);
    if (!wb) throw failed(path, QStringLiteral("the workbook could not be made."));
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);
    lxw_format* dateFormat = workbook_add_format(wb);
    format_set_num_format(dateFormat, "dd/mm/yyyy");
    lxw_format* dateTimeFormat = workbook_add_format(wb);
    format_set_num_format(dateTimeFormat, "dd/mm/yyyy hh:mm:ss");
    std::vector<lxw_format*> numberFormats(columns.size(), nullptr);
    for (size_t c = 0; c < columns.size(); ++c) {
        if (excelNumberFormat(columns[c]->format)) {
            numberFormats[c] = workbook_add_format(wb);
            format_set_num_format(numberFormats[c], columns[c]->format.toUtf8().constData());
        }
        // About two characters to a millimetre of the item's width.
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), std::max(8.0, columns[c]->rect.width() / 2.0), nullptr);
    }

    for (size_t c = 0; c < columns.size(); ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), heading(*columns[c]).toUtf8().constData(), bold);

    lxw_row_t row = 1;
    bool tooMany = false;
    try {
        Progress progress(QStringLiteral("Exporting %1").arg(doc.title().isEmpty() ? doc.name() : doc.title()));
        const int total = doc.data().size();
        detail::walkDetails(doc, columns, [&](const std::vector<QVariant>& values) {
            if ((row & 1023) == 0)
                progress.step(QStringLiteral("%1 of %2 rows written").arg(row).arg(total), int(row), total);
            if (row >= kMaxRows) {
                tooMany = true;
                return;
            }
            for (size_t c = 0; c < values.size(); ++c) {
                const QVariant& v = values[c];
                const Item& it = *columns[c];
                const lxw_col_t col = lxw_col_t(c);
                if (isNullValue(v)) continue;
                if (it.formatter) {
                    worksheet_write_string(ws, row, col, it.formatter(v).toUtf8().constData(), nullptr);
                } else if (isNumeric(v)) {
                    worksheet_write_number(ws, row, col, v.toDouble(), numberFormats[c]);
                } else if (v.typeId() == QMetaType::QDate) {
                    lxw_datetime d = toLxw(v.toDate().startOfDay());
                    worksheet_write_datetime(ws, row, col, &d, dateFormat);
                } else if (v.typeId() == QMetaType::QDateTime) {
                    const QDateTime t = v.toDateTime();
                    lxw_datetime d = toLxw(t);
                    worksheet_write_datetime(ws, row, col, &d, t.time() == QTime(0, 0) ? dateFormat : dateTimeFormat);
                } else if (v.typeId() == QMetaType::Bool) {
                    worksheet_write_boolean(ws, row, col, v.toBool(), nullptr);
                } else {
                    worksheet_write_string(ws, row, col, v.toString().toUtf8().constData(), nullptr);
                }
            }
            ++row;
        });
    } catch (...) {
        workbook_close(wb);
        QFile::remove(path);
        throw;
    }
    const lxw_error rc = workbook_close(wb);
    if (rc != LXW_NO_ERROR) throw failed(path, QString::fromUtf8(lxw_strerror(rc)));
    if (tooMany) {
        QFile::remove(path);
        throw failed(path, QStringLiteral("more rows than a worksheet holds."));
    }
    return path;
}

}  // namespace report
