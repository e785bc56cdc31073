/*
 * Puts the file list of Qt's own file dialog into the catalogue's language. FileListWords is a
 * proxy over the dialog's QFileSystemModel. For files, it replaces only the display text of the
 * size and type columns and passes every other request through. pdf_file_dialog builds a save
 * dialog that already has this proxy. While a FileDialogWording lives, it filters events for the
 * whole application and gives the proxy to any other Qt-drawn file dialog as that dialog is shown.
 * Both Arabic texts below go through shown_text, so an Arabic catalogue shows them as written.
 */
#include "ui/file_dialog_words.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <string_view>

#include "print/qt_text.h"
#include "ui/form_language.h"

namespace ui {

namespace {

// The columns of Qt's file list.
constexpr int size_column = 1;
constexpr int type_column = 2;

// Replaces the type column of every .pdf file; pdf_filter is the only filter the save dialog is
// given.
constexpr std::string_view pdf_type = "مستند محمول";
constexpr std::string_view pdf_filter = "المستندات المحمولة (*.pdf)";

// The locale whose unit words a language takes; Arabic's of Morocco, which writes Latin digits.
QLocale locale_of(language::Language language) {
    // All three languages are handled here. The C locale is reached only for a value outside them.
    switch (language) {
        case language::Language::ar:
            return {QLocale::Arabic, QLocale::Morocco};
        case language::Language::fr:
            return {QLocale::French, QLocale::France};
        case language::Language::en:
            return {QLocale::English, QLocale::UnitedKingdom};
    }
    return QLocale::c();
}

}  // namespace

QString data_size_text(qint64 bytes, language::Language language) {
    // The traditional format has unit words in every locale; the IEC one leaves "KiB" in Arabic.
    return locale_of(language).formattedDataSize(bytes, 2, QLocale::DataSizeTraditionalFormat);
}

// The PDF type is translated once here, and only the language is kept, so data() never consults
// the catalogue.
FileListWords::FileListWords(const language::Catalogue& catalogue, QObject* parent)
    : QIdentityProxyModel(parent),
      language_(catalogue.language()),
      pdf_type_(shown_text(catalogue, print::qt_text(pdf_type))) {}

QVariant FileListWords::data(const QModelIndex& index, int role) const {
    // Without a file system model as source, the cast gives null and every request passes through
    // unchanged.
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr ||
        (index.column() != size_column && index.column() != type_column)) {
        return QIdentityProxyModel::data(index, role);
    }
    const QModelIndex source = mapToSource(index);
    // Folders keep Qt's own text in both columns.
    if (files->isDir(source)) {
        return QIdentityProxyModel::data(index, role);
    }
    if (index.column() == size_column) {
        return data_size_text(files->size(source), language_);
    }
    // The suffix is compared without case, so "SLIP.PDF" gets the PDF wording too; other files
    // keep Qt's type text.
    if (files->fileInfo(source).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) {
        return pdf_type_;
    }
    return QIdentityProxyModel::data(index, role);
}

std::unique_ptr<QFileDialog> pdf_file_dialog(QWidget& parent, const QString& caption,
                                             const QString& suggested_path,
                                             const language::Catalogue& catalogue) {
    auto dialog = std::make_unique<QFileDialog>(&parent, caption, suggested_path,
                                                shown_text(catalogue, print::qt_text(pdf_filter)));
    dialog->setObjectName(QStringLiteral("pdf_file_dialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // Qt applies a proxy model only to its own widget dialog, so a native one would ignore
    // FileListWords.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // The dialog takes the model.
    dialog->setProxyModel(new FileListWords(catalogue, dialog.get()));
    return dialog;
}

FileDialogWording::FileDialogWording(const language::Catalogue& catalogue) : catalogue_(catalogue) {
    // Filtering on the application instance lets every object's events pass through here, so a
    // QCoreApplication must already exist.
    QCoreApplication::instance()->installEventFilter(this);
}

FileDialogWording::~FileDialogWording() {
    // Removed on destruction so the application never calls a destroyed filter.
    QCoreApplication::instance()->removeEventFilter(this);
}

bool FileDialogWording::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        // A dialog drawn by Qt has its file views; a system one has none to word.
        if (auto* dialog = qobject_cast<QFileDialog*>(watched);
            dialog != nullptr && dialog->proxyModel() == nullptr &&
            dialog->findChild<QAbstractItemView*>() != nullptr) {
            // The null-proxy check means a dialog from pdf_file_dialog, or one shown a second
            // time, does not get a second proxy.
            dialog->setProxyModel(new FileListWords(catalogue_, dialog));
        }
    }
    // Every event is passed on; none is consumed.
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
