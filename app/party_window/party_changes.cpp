// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/party_window/party_changes.hpp"

#include "app/controls/fixed_pitch_font.hpp"
#include "app/controls/message_boxes.hpp"
#include "app/controls/qt_text.hpp"
#include "report/name_comparison.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace varnok {
namespace {

constexpr int codeRole = Qt::UserRole;     // the section's code, code page 1250 bytes
constexpr int turnRole = Qt::UserRole + 1; // the turn it compares

// What a comparison left to read: its listing, its refusal, or its error as
// the error box words it.
QStringList comparisonLines(const PartyComparison& comparison)
{
    if (comparison.error)
        return MessageBoxes::errorText(comparison.error->message(), comparison.error->file(), comparison.error->line(),
                                       comparison.error->detail())
            .split(QLatin1Char('\n'));
    QStringList lines;
    // A listing shown before a result file could not be saved stays above the error.
    for (const std::string& line : comparison.listing)
        lines << toQString(line);
    if (comparison.refusal)
        lines << toQString(*comparison.refusal);
    return lines;
}

} // namespace

PartyChanges::PartyChanges(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("partyChanges"));
    setAccessibleName(QStringLiteral("Változások"));
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    // Sections stay open: with no expand marks and no expanding by the user, their lines remain in
    // view.
    setItemsExpandable(false);
    setIndentation(16);
    setUniformRowHeights(true);
    setFont(fixedPitchFont());
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Clicks and activation (Enter, for one) lead to the same slot, which ignores the lines under
    // a heading.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { chooseHeading(item); });
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { chooseHeading(item); });

    auto* copying = new QAction(QStringLiteral("Másolás"), this);
    copying->setShortcut(QKeySequence::Copy);
    copying->setShortcutContext(Qt::WidgetShortcut);
    connect(copying, &QAction::triggered, this, &PartyChanges::copySection);
    auto* choosing = new QAction(QStringLiteral("Kiválasztás a főablakban"), this);
    connect(choosing, &QAction::triggered, this, [this] {
        QTreeWidgetItem* item = currentItem();
        // The current item may be a line of the section, which chooseHeading would ignore, so its
        // heading is passed instead.
        chooseHeading(item && item->parent() ? item->parent() : item);
    });
    addActions({copying, choosing});
    // Qt builds the context menu from the actions added above, in their order.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

bool PartyChanges::event(QEvent* event)
{
    // The key goes to keyPressEvent below, never to the view's own copying
    // or to the menu entry's shortcut.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // An accepted ShortcutOverride makes Qt deliver the key as an ordinary key press rather
        // than trigger a shortcut.
        event->accept();
        return true;
    }
    return QTreeWidget::event(event);
}

void PartyChanges::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copySection();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void PartyChanges::copySection()
{
    const QTreeWidgetItem* item = currentItem();
    // The tree has two levels, headings and their lines, so one step up reaches the heading. With
    // no current item the clipboard is left as it was.
    if (item && item->parent())
        item = item->parent();
    if (item)
        QApplication::clipboard()->setText(
            sectionLines(item->data(0, codeRole).toByteArray().toStdString()).join(QLatin1Char('\n')) +
            QLatin1Char('\n'));
}

// Compares the stored code byte for byte, so codes that differ only in case are different
// sections.
QTreeWidgetItem* PartyChanges::section(const std::string& code) const
{
    for (int index = 0; index < topLevelItemCount(); ++index)
        if (topLevelItem(index)->data(0, codeRole).toByteArray().toStdString() == code)
            return topLevelItem(index);
    return nullptr;
}

// Takes the sections to keep out of the tree, deletes what is left in it and puts the kept ones
// back in the new order. With A, B, C shown and codes C, D, A, it takes C, makes D and takes A; B
// is deleted and the tree reads C, D, A.
void PartyChanges::showCharacters(const std::vector<std::string>& codes)
{
    std::vector<QTreeWidgetItem*> kept;
    for (const std::string& code : codes) {
        QTreeWidgetItem* item = section(code);
        // Taking an item out hands its ownership to this method until it is added again below. A
        // code listed twice is no longer found the second time and gets a new, waiting section.
        if (item)
            takeTopLevelItem(indexOfTopLevelItem(item));
        else {
            item = new QTreeWidgetItem;
            item->setData(0, codeRole, QByteArray::fromStdString(code));
            // Turn 0 stands for no comparison yet: the heading is the bare code, and choosing it
            // does nothing.
            showSection(*item, code, 0, {QStringLiteral("…")}, false);
        }
        kept.push_back(item);
    }
    // Characters no longer in the folder go with their sections.
    while (topLevelItemCount() > 0)
        delete takeTopLevelItem(0);
    for (QTreeWidgetItem* item : kept)
        addTopLevelItem(item);
    // An item outside the tree cannot be expanded, and one taken out loses its expanded state, so
    // all are opened once they are back.
    expandAll();
}

void PartyChanges::showComparing(const std::string& code, std::int32_t turn)
{
    if (QTreeWidgetItem* item = section(code))
        showSection(*item, code, turn, {QStringLiteral("Összehasonlítás…")}, false);
}

void PartyChanges::showComparison(const PartyComparison& comparison)
{
    // A comparison that arrives after its character was dropped finds no section and is ignored.
    if (QTreeWidgetItem* item = section(comparison.code))
        showSection(*item, comparison.code, comparison.turn, comparisonLines(comparison), !comparison.succeeded());
}

// Rewrites the whole section, heading, stored turn and lines, so nothing of an earlier state
// remains. It also serves items not yet in the tree.
void PartyChanges::showSection(QTreeWidgetItem& section, const std::string& code, std::int32_t turn,
                               const QStringList& lines, bool failed)
{
    const QString heading = turn > 0 ? toQString(comparisonHeading(code, turn)) : toQString(code);
    section.setText(0, heading);
    // chooseHeading reads the turn from here, so it must change together with the heading.
    section.setData(0, turnRole, turn);
    QFont bold = font();
    bold.setBold(true);
    section.setFont(0, bold);
    section.setToolTip(0, QStringLiteral("Kattintás vagy Enter: a főablakban ez a karakter és forduló"));
    // Read out as a section with its heading and what it holds.
    section.setData(0, Qt::AccessibleTextRole,
                    failed ? heading + QStringLiteral(", nem sikerült") : heading + QStringLiteral(", változások"));
    // takeChildren only detaches the old lines; they belong to the caller then and must be
    // deleted.
    qDeleteAll(section.takeChildren());
    for (const QString& line : lines) {
        auto* child = new QTreeWidgetItem(&section, {line});
        // Selectable, so that the keyboard can reach each line, but not editable or draggable.
        child->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (failed)
            child->setForeground(0, QColor(0xa0, 0x10, 0x10));
    }
    section.setExpanded(true);
}

void PartyChanges::chooseHeading(QTreeWidgetItem* item)
{
    // Lines under a heading have a parent and choose nothing; nor does a missing item.
    if (!item || item->parent())
        return;
    const int turn = item->data(0, turnRole).toInt();
    if (turn > 0)
        emit turnChosen(item->data(0, codeRole).toByteArray().toStdString(), turn);
}

// Reads the section back from the items themselves, so copying gives what is on screen. Without a
// section the list is empty.
QStringList PartyChanges::sectionLines(const std::string& code) const
{
    QStringList lines;
    if (const QTreeWidgetItem* item = section(code)) {
        lines << item->text(0);
        for (int index = 0; index < item->childCount(); ++index)
            lines << item->child(index)->text(0);
    }
    return lines;
}

} // namespace varnok
