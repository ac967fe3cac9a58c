// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/about_box.hpp"

#include "app/desktop/app_icon.hpp"
#include "app/desktop/program_versions.hpp"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QStringList>

namespace varnok {
namespace {

// Builds the box from the top down: the constructor makes the labels, then lays them out beside
// the icon, and openAboutBox() puts such a box on the heap and shows it without waiting for it to
// close. The version texts are asked for anew at each construction.
constexpr int iconSize = 64;
constexpr int textWidth = 360; // the labels wrap at this width

QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    // The fixed width gives the word wrap a definite line length, so the label's height follows
    // from its text.
    label->setFixedWidth(textWidth);
    // Lets the text be selected with the mouse and its links be followed.
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    return label;
}

QString librariesLine()
{
    QStringList parts;
    for (const LibraryVersion& library : runtimeLibraries())
        parts << QString::fromStdString(library.name + " " + library.version);
    return QStringLiteral("Ezekkel a könyvtárakkal fut: %1").arg(parts.join(QStringLiteral(", ")));
}

} // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Nevjegy"));
    setWindowTitle(QStringLiteral("A Varnok névjegye"));

    auto* icon = new QLabel(this);
    icon->setPixmap(varnokIcon().pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);

    heading = new QLabel(QStringLiteral("Varnok %1").arg(QString::fromStdString(varnokVersion())), this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    // Scaled from the label's own font: 10 points become 14.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    heading->setFont(headingFont);
    heading->setTextInteractionFlags(Qt::TextSelectableByMouse);

    purpose = wrappedLabel(QStringLiteral("Két egymást követő forduló jelentését összeveti, és kiírja, mit "
                                          "kapott és mit vesztett közben a karakter."),
                           this);
    licence = wrappedLabel(
        QStringLiteral("Szabad szoftver: a <a href=\"https://www.gnu.org/licenses/gpl-3.0.html\">GNU General "
                       "Public License</a> 3. vagy bármely későbbi változata (GPL-3.0-or-later) szerint "
                       "terjeszthető és módosítható. Semmilyen garancia nincs rá.<br>© 2026 Varnok developers"),
        this);
    // Without this a click on the link would only emit linkActivated() and open nothing.
    licence->setOpenExternalLinks(true);
    libraries = wrappedLabel(librariesLine(), this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so its click arrives as rejected().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    // Ties the box to the layout's size hint: the user cannot resize it, and it follows its
    // labels.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setHorizontalSpacing(16);
    // The icon spans rows 0 to 3, beside the four labels; the buttons take row 4 across both
    // columns.
    layout->addWidget(icon, 0, 0, 4, 1);
    layout->addWidget(heading, 0, 1);
    layout->addWidget(purpose, 1, 1);
    layout->addWidget(licence, 2, 1);
    layout->addWidget(libraries, 3, 1);
    layout->addWidget(buttons, 4, 0, 1, 2);
}

AboutBox* openAboutBox(QWidget* window)
{
    auto* box = new AboutBox(window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the box must outlive this function; the returned pointer is good
    // only until the box is closed and deleted.
    box->open();
    return box;
}

} // namespace varnok
