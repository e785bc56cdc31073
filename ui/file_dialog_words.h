#pragma once

#include <QIdentityProxyModel>
#include <QObject>
#include <QString>
#include <memory>

#include "language/catalogue.h"

class QFileDialog;
class QWidget;

namespace ui {

/// A file's size as the file dialogs show it in `language`: the language's own unit words with
/// Latin digits ("12,06 كيلوبايت", "12,06 ko", "12.06 kB").
QString data_size_text(qint64 bytes, language::Language language);

/// The file list of Qt's file dialog in the language of a catalogue: each file's size in that
/// language's units and a PDF file's type in our words, where Qt would take the units from the
/// system's locale and the type from the MIME database's English comment. The rest as Qt words
/// it, through the catalogues installed in the application.
class FileListWords : public QIdentityProxyModel {
  public:
    FileListWords(const language::Catalogue& catalogue, QObject* parent);

    QVariant data(const QModelIndex& index, int role) const override;

  private:
    language::Language language_;
    QString pdf_type_;
};

/// Qt's own save dialog for a slip's PDF file, starting from `suggested_path`: its filter and file
/// list in the language of `catalogue`. A system dialog would word them itself.
std::unique_ptr<QFileDialog> pdf_file_dialog(QWidget& parent, const QString& caption,
                                             const QString& suggested_path,
                                             const language::Catalogue& catalogue);

/// While it lives, every file dialog of Qt's own that opens (the print dialog's, for the file to
/// print to) lists its files in the words of `catalogue`.
class FileDialogWording : public QObject {
  public:
    explicit FileDialogWording(const language::Catalogue& catalogue);
    ~FileDialogWording() override;
    FileDialogWording(const FileDialogWording&) = delete;
    FileDialogWording& operator=(const FileDialogWording&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    language::Catalogue catalogue_;
};

}  // namespace ui
