#pragma once

#include "model/records.h"

#include <QDialog>
#include <QVector>

#include <functional>

class CodeChoice;
class Investigation;
class QLabel;
class QLineEdit;
class QWidget;

namespace Ui {
class ENMainDataDialog;
}

// "Grundlagendaten": edits the header of an EN 13508-2, DWA-M 149-2, ISYBAU 2006, DanDas or
// free-text inspection in one form, adapted to the standard by hiding and relabelling fields.
// Nothing is written until "Übernehmen", which writes every field (hidden ones too) into the
// inspection's header; "Abbrechen" and Escape leave the header as it was. The inspection must
// outlive the dialog.
class ENMainDataDialog : public QDialog
{
    Q_OBJECT

public:
    ENMainDataDialog(Investigation *investigation, QWidget *parent = nullptr);
    ~ENMainDataDialog() override;

    // The fields the inspection's exchange file requires are marked (bold label, "Pflichtangabe"
    // where they are empty). Asked for, "Übernehmen" with some of them empty names them by label
    // and tab and keeps the dialog open, unless the user chooses to take the header incomplete:
    // for a new inspection, whose file is written at once.
    void setMissingValuesAsked(bool asked) { m_askMissing = asked; }

private slots:
    void on_section_currentIndexChanged(int index);
    void on_lining_currentIndexChanged(int index);
    void on_accept_clicked();

private:
    struct TextField
    {
        QLineEdit *edit;
        QString InspectionHeader::*field;
    };
    struct CodeField
    {
        CodeChoice *choice;
        QString InspectionHeader::*field;
    };

    // A required field of the form, with the name the user knows it by.
    struct RequiredField
    {
        QWidget *field;
        QString name;
        int tabIndex;
        QString tab;
        std::function<bool()> isEmpty;
    };

    void fillChoices();
    void adaptToStandard();
    void markRequiredFields();
    // The name of a field: its label's text, or for a field without one (a node's type) the
    // label of the field above it with the word of the field.
    QString fieldName(QWidget *field) const;
    // Whether the user wants the missing required values filled in first; the dialog then shows
    // the first of them.
    bool fillInMissingValues();
    void loadHeader();
    void storeHeader();
    // Hides a field with its label (or leaves the label, which then stands beside something else).
    void hideField(QWidget *field, QLabel *label);

    Ui::ENMainDataDialog *ui;
    Investigation *m_investigation;
    QVector<TextField> m_textFields;
    QVector<CodeField> m_codeFields;
    CodeChoice *m_profile = nullptr;
    CodeChoice *m_videoMedium = nullptr;
    double m_shownLength = 0.0; // the inspected length as the dialog showed it
    QVector<RequiredField> m_required;
    bool m_askMissing = false;
};
