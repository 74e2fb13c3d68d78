/*
 * Edits the application settings held in Global's Config, plus the capture device, which is kept
 * in the application's QSettings. The constructor copies every value into the widgets through
 * loadValues. The five damage class colours are held apart in m_classColors, index 0 to 4 for
 * class1 to class5, until accept. On accept the project folder is checked, storeValues copies the
 * widgets back into Config, and Config::save must succeed before the dialog closes.
 * setWritableCheck swaps, for the whole process, how a folder is judged writable.
 */
#include "app/configdialog.h"
#include "ui_configdialog.h"

#include "foundation/config.h"
#include "foundation/global.h"
#include "foundation/messagedialog.h"
#include "foundation/platform/platform.h"

#include <QColorDialog>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QSettings>

namespace {

// Key of the capture device's name in the application's QSettings, kept outside Config.
const QString kCaptureDevice = QStringLiteral("capture_device");

ConfigDialog::WritableCheck &writableCheck()
{
    // One function-local static shared by all dialogs. It is empty until setWritableCheck installs
    // a check, and isWritable then falls back to QFileInfo.
    static ConfigDialog::WritableCheck check;
    return check;
}

bool isWritable(const QString &folder)
{
    // An installed check decides alone; otherwise QFileInfo::isWritable does.
    if (writableCheck())
        return writableCheck()(folder);
    return QFileInfo(folder).isWritable();
}

void showMessage(const QString &text)
{
    // A modal box with no parent, shown with OK and no timeout; exec blocks until it is closed.
    MessageDialog box(text, MessageDialog::Ok, MessageDialog::NoTimeout, nullptr);
    box.exec();
}

} // namespace

ConfigDialog::ConfigDialog(QWidget *parent) : QDialog(parent), ui(new Ui::ConfigDialog)
{
    ui->setupUi(this);
    // CustomizeWindowHint with only WindowTitleHint gives a title bar without the other window
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    // X11 window managers ignore the fixed-size hint.
    setFixedSize(591, 487);
    // Fills the widgets and m_classColors, which chooseClassColor indexes, so it has to run in the
    // constructor.
    loadValues();
    ui->tabWidget->setCurrentIndex(0);
}

ConfigDialog::~ConfigDialog()
{
    delete ui;
}

ConfigDialog::WritableCheck ConfigDialog::setWritableCheck(WritableCheck check)
{
    // Returns the check it replaces so the caller can put it back; installing an empty check
    // restores the QFileInfo test.
    WritableCheck previous = writableCheck();
    writableCheck() = std::move(check);
    return previous;
}

void ConfigDialog::loadValues()
{
    const Config &config = *Global::instance()->config();
    ui->projectPath->setText(config.projectPath());
    ui->langBox->setCurrentIndex(config.language());
    ui->inspectionNames->setChecked(config.withInspectionNames());
    ui->makeReport->setChecked(config.makeTextReport());
    ui->colorDamage->setChecked(config.colorDamage());
    ui->colorProjects->setChecked(config.colorProjects());
    ui->proximateHint->setChecked(config.proximateHint());

    // Any non-zero layout selects aligned. storeValues writes back 0 or 1, so a stored 2 becomes 1
    // after an accept.
    if (config.pipelineLayout() != 0)
        ui->aligned->setChecked(true);
    else
        ui->standard->setChecked(true);

    ui->fotoLayoutBox->setCurrentIndex(config.fotoStyle());
    // Drawn here too: an index that did not change emits nothing, and the preview must not stay empty.
    on_fotoLayoutBox_currentIndexChanged(config.fotoStyle());

    ui->damageClassBox->setChecked(config.classifyFlag());
    // Refilled with exactly five colours, so indexes 0 to 4 are valid in chooseClassColor and
    // storeValues.
    m_classColors.clear();
    for (int i = 0; i < 5; ++i) {
        setClassButtonColor(classButton(i), config.classColor(i));
        m_classColors.append(config.classColor(i));
    }

    ui->captureBox->clear();
    // The box lists the device list's keys in the list's own order.
    const VideoDeviceList devices = *Global::instance()->videoDevices();
    for (auto it = devices.cbegin(); it != devices.cend(); ++it)
        ui->captureBox->addItem(it.key());
    const QString device = Global::instance()->settings()->value(kCaptureDevice).toString();
    // Matching ignores case. When the stored name is not found, the box stays on its first entry,
    // and an accept then stores that entry's name instead.
    const int found = ui->captureBox->findText(device, Qt::MatchFixedString);
    if (found >= 0)
        ui->captureBox->setCurrentIndex(found);

    ui->blendBox->setChecked(config.blending());
    ui->base->setValue(config.baseTime());
    ui->text->setValue(config.textTime());
    ui->date->setChecked(config.dateFlag());
    ui->time->setChecked(config.timeFlag());
    ui->meter->setChecked(config.meterFlag());
    ui->firm->setChecked(config.firmFlag());
    ui->firmtext->setText(config.firmText());
    ui->fotoText->setChecked(config.jpegText());
    ui->autoHA->setChecked(config.startHA());
    ui->autoEH->setChecked(config.endEH());
    ui->blendNewData->setChecked(config.writeNewData());
    ui->labelSize->setValue(config.labelFontSize());
}

void ConfigDialog::storeValues()
{
    // Changes Config in memory only; on_accept_clicked saves it.
    Config &config = *Global::instance()->config();
    config.setProjectPath(ui->projectPath->text());
    config.setLanguage(ui->langBox->currentIndex());
    config.setWithInspectionNames(ui->inspectionNames->isChecked());
    config.setMakeTextReport(ui->makeReport->isChecked());
    config.setColorDamage(ui->colorDamage->isChecked());
    config.setColorProjects(ui->colorProjects->isChecked());
    config.setProximateHint(ui->proximateHint->isChecked());
    config.setPipelineLayout(ui->standard->isChecked() ? 0 : 1);
    config.setFotoStyle(ui->fotoLayoutBox->currentIndex());
    config.setClassifyFlag(ui->damageClassBox->isChecked());
    for (int i = 0; i < m_classColors.size(); ++i)
        config.setClassColor(i, m_classColors.at(i));

    // This value goes to QSettings rather than Config, so Config::save below does not decide
    // whether it is kept.
    Global::instance()->settings()->setValue(kCaptureDevice, ui->captureBox->currentText());

    config.setBlending(ui->blendBox->isChecked());
    config.setBaseTime(ui->base->value());
    config.setTextTime(ui->text->value());
    config.setDateFlag(ui->date->isChecked());
    config.setTimeFlag(ui->time->isChecked());
    config.setMeterFlag(ui->meter->isChecked());
    config.setFirmFlag(ui->firm->isChecked());
    config.setFirmText(ui->firmtext->text());
    config.setJpegText(ui->fotoText->isChecked());
    config.setStartHA(ui->autoHA->isChecked());
    config.setEndEH(ui->autoEH->isChecked());
    config.setWriteNewData(ui->blendNewData->isChecked());
    config.setLabelFontSize(ui->labelSize->value());
}

void ConfigDialog::on_choosePath_clicked()
{
    // The dialog opens at a folder chosen by Platform::startFolder from the current path.
    // Cancelling gives an empty string and leaves the path as it is.
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Projektverzeichnis"),
                                                             Platform::startFolder({ui->projectPath->text()}),
                                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (!chosen.isEmpty())
        ui->projectPath->setText(chosen);
}

void ConfigDialog::on_fotoLayoutBox_currentIndexChanged(int index)
{
    // The first call sizes the scene and the view's minimum to this image, with 6 pixels to spare.
    // Later calls only swap the picture, so the scene keeps the first image's size.
    const QImage image(QStringLiteral(":/images/") + Config::fotoStyleImageName(index));
    QGraphicsView *view = ui->fotoLayout;
    QGraphicsScene *scene = view->scene();
    if (!scene) {
        scene = new QGraphicsScene(0, 0, image.width(), image.height(), view);
        view->setScene(scene);
        view->setMinimumWidth(image.width() + 6);
        view->setMinimumHeight(image.height() + 6);
    } else {
        scene->clear();
    }
    scene->addPixmap(QPixmap::fromImage(image))->setPos(0, 0);
}

QPushButton *ConfigDialog::classButton(int classIndex) const
{
    // classIndex must lie in 0 to 4.
    QPushButton *const buttons[] = {ui->class1, ui->class2, ui->class3, ui->class4, ui->class5};
    return buttons[classIndex];
}

void ConfigDialog::on_class1_clicked()
{
    chooseClassColor(0);
}

void ConfigDialog::on_class2_clicked()
{
    chooseClassColor(1);
}

void ConfigDialog::on_class3_clicked()
{
    chooseClassColor(2);
}

void ConfigDialog::on_class4_clicked()
{
    chooseClassColor(3);
}

void ConfigDialog::on_class5_clicked()
{
    chooseClassColor(4);
}

void ConfigDialog::chooseClassColor(int classIndex)
{
    // The dialog opens without the class's current colour. Cancelling leaves both the button and
    // m_classColors unchanged.
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QColor color = dialog.selectedColor();
    setClassButtonColor(classButton(classIndex), color);
    m_classColors[classIndex] = color;
}

void ConfigDialog::setClassButtonColor(QPushButton *button, const QColor &color)
{
    // An 80 by 20 icon: a 40 by 4 bar in the class colour at (20, 14) under the class label.
    QImage image(80, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);

    QString label;
    if (button == ui->class1)
        label = QStringLiteral("1/C");
    else if (button == ui->class2)
        label = QStringLiteral("2");
    else if (button == ui->class3)
        label = QStringLiteral("3/B");
    else if (button == ui->class4)
        label = QStringLiteral("4");
    else
        label = QStringLiteral("5/A");

    // Weight 75 is bold on Qt 5's scale.
    QFont font(QStringLiteral("Arial"), 12);
    font.setWeight(75);
    QPainterPath path;
    const double width = QFontMetricsF(font).horizontalAdvance(label);
    // Centres the label on x 40: a label 20 units wide starts at 30. It is drawn as a path, with a
    // black outline and white fill.
    path.addText(40 - width / 2, 15, font, label);

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(color);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(20, 14, 40, 4), 1, 1);
    painter.setPen(QPen(Qt::black));
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.drawPath(path);
    painter.end();

    button->setIcon(QIcon(QPixmap::fromImage(image)));
}

bool ConfigDialog::checkProjectPath()
{
    // Tests in order that the path is not empty, is a folder and is writable; the first test that
    // fails picks the message.
    const QString path = ui->projectPath->text();
    QString message;
    if (path.isEmpty()) {
        message = tr("Der Projektpfad ist leer.\nBitte stellen Sie einen gültigen Pfad ein.");
    } else {
        const QFileInfo info(path);
        qDebug() << "project folder" << info.absoluteFilePath() << "writable" << isWritable(path);
        if (!info.isDir())
            message = tr("Der angegebene Projektpfad existiert nicht.\nBitte stellen Sie einen gültigen Pfad ein.");
        else if (!isWritable(path))
            message = tr("Der Projektpfad ist nicht beschreibbar.\nBitte stellen Sie einen gültigen Pfad ein.");
    }
    if (message.isEmpty())
        return true;
    showMessage(message);
    ui->tabWidget->setEnabled(true);
    return false;
}

void ConfigDialog::on_accept_clicked()
{
    // A failing check returns before storeValues, so Config keeps its old values.
    if (!checkProjectPath())
        return;
    // Config is already changed in memory when save runs, so after a failed save the new values
    // remain in memory.
    storeValues();
    // A failed write keeps the dialog open: closing it would look as though the settings were kept.
    const Config &config = *Global::instance()->config();
    if (!config.save()) {
        showMessage(tr("Die Einstellungen konnten nicht in \"%1\" geschrieben werden.").arg(config.filePath()));
        return;
    }
    QDialog::accept();
}
