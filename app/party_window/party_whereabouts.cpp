// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/party_window/party_whereabouts.hpp"

#include "app/controls/qt_text.hpp"
#include "report/text_ops.hpp"

#include <QCompleter>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>

namespace varnok {

// Answers who holds an item and who held it, from a party history read elsewhere. The reader
// drives the panel: showReading, then showProgress as often as it likes, then either
// showPartyHistory or showStopped. The history is kept in party_ and shared, not copied; answer()
// looks the typed name up in it, both when the text changes and when a new history arrives. While
// a later reading runs, or after it was stopped, the earlier history goes on answering.
PartyWhereabouts::PartyWhereabouts(QWidget* parent)
    : QWidget(parent), names_(new QStringListModel(this)), completer_(new QCompleter(names_, this))
{
    auto* itemLabel = new QLabel(QStringLiteral("Tárgy &neve:"), this);
    itemEdit = new QLineEdit(this);
    itemEdit->setObjectName(QStringLiteral("whereaboutsItem"));
    itemEdit->setPlaceholderText(QStringLiteral("írja be vagy válassza ki a tárgyat"));
    itemEdit->setClearButtonEnabled(true);
    itemEdit->setAccessibleName(QStringLiteral("Keresett tárgy"));
    itemLabel->setBuddy(itemEdit);
    completer_->setCaseSensitivity(Qt::CaseInsensitive);
    // These two settings also decide the number answer() gives for a part of a name, as it asks
    // the same completer.
    completer_->setFilterMode(Qt::MatchContains);
    completer_->setMaxVisibleItems(12);
    itemEdit->setCompleter(completer_);

    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("whereaboutsStatus"));
    progress = new QProgressBar(this);
    progress->setAccessibleName(QStringLiteral("A jelentések olvasása"));
    cancelButton = new QPushButton(QStringLiteral("Mégse"), this);
    againButton = new QPushButton(QStringLiteral("Ú&jra"), this);
    againButton->setAccessibleName(QStringLiteral("Jelentések olvasása újra"));
    againButton->hide();

    answers = new QListWidget(this);
    answers->setObjectName(QStringLiteral("whereaboutsAnswers"));
    answers->setAccessibleName(QStringLiteral("Kinél van"));

    auto* search = new QHBoxLayout;
    search->addWidget(itemLabel);
    search->addWidget(itemEdit, 1);
    auto* status = new QHBoxLayout;
    status->addWidget(statusLabel, 1);
    status->addWidget(progress, 1);
    status->addWidget(cancelButton);
    status->addWidget(againButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addLayout(status);
    layout->addWidget(answers, 1);

    connect(itemEdit, &QLineEdit::textChanged, this, &PartyWhereabouts::answer);
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        // Disabled at once, so that a second click can't ask again; showReading enables it for the
        // next reading.
        cancelButton->setEnabled(false);
        // Set before the signal goes out: a receiver connected directly may call showStopped
        // during the emit, and its text has to be the one that remains.
        statusLabel->setText(QStringLiteral("Megszakítás…"));
        emit cancelRequested();
    });
    connect(againButton, &QPushButton::clicked, this, &PartyWhereabouts::readAgainRequested);
}

void PartyWhereabouts::showReading()
{
    progress->setRange(0, 0); // busy until the number of reports is known
    progress->show();
    cancelButton->setEnabled(true);
    cancelButton->show();
    againButton->hide();
    // Once there is a history, the status text is left as it stands and only the bar tells of the
    // new reading.
    if (!party_)
        statusLabel->setText(QStringLiteral("Jelentések olvasása…"));
}

void PartyWhereabouts::showProgress(int reportsRead, int reportsTotal)
{
    // A real total ends the busy state: 30 of 120 fills a quarter of the bar. A total of 0 would
    // give the range 0 to 0 again, which keeps it busy.
    progress->setRange(0, reportsTotal);
    progress->setValue(reportsRead);
    if (!party_)
        statusLabel->setText(QStringLiteral("Jelentések olvasása: %1 / %2").arg(reportsRead).arg(reportsTotal));
}

void PartyWhereabouts::showPartyHistory(std::shared_ptr<const PartyHistory> party)
{
    // The pointer must not be null, as it is followed right below. From here on the panel answers
    // from the new history.
    party_ = std::move(party);
    progress->hide();
    cancelButton->hide();
    QStringList names;
    for (const std::string& name : partyItemNames(*party_))
        names << toQString(name);
    // The completer's names are replaced before answer() runs, since answer() may count the names
    // that fit the text.
    names_->setStringList(names);
    statusLabel->setText(QStringLiteral("%1 karakter, %2 tárgy").arg(party_->codes.size()).arg(names.size() - 1));
    // The text typed while the reports were being read gets its answer now, without another key
    // press.
    answer();
}

void PartyWhereabouts::showStopped(const QString& status)
{
    progress->hide();
    cancelButton->hide();
    againButton->show();
    // party_ is not touched, so an earlier history can still be searched after a reading that was
    // stopped or failed.
    statusLabel->setText(status);
}

void PartyWhereabouts::answer()
{
    // Cleared before the checks, so that an empty box or a missing history leaves an empty list
    // and not the last answers.
    answers->clear();
    // The name below is only a view of this text, so the string needs a variable of its own that
    // outlives the search.
    const std::string typed = fromQString(itemEdit->text());
    const std::string_view name = trimmed(typed);
    if (!party_ || name.empty())
        return;
    // The order whereIs gives is kept within both groups, which a plain partition would not
    // promise: A before, B now, C before, D now become B, D, A, C.
    std::vector<Whereabout> found = whereIs(*party_, name);
    // Those that hold it now first, then those that held it before.
    std::stable_partition(found.begin(), found.end(), [](const Whereabout& one) { return one.holdsNow; });
    for (const Whereabout& whereabout : found)
        answers->addItem(toQString(whereaboutText(*party_, whereabout)));
    if (!found.empty())
        return;
    // A part of a name, while it is typed, is no item of its own yet.
    completer_->setCompletionPrefix(itemEdit->text());
    // The count belongs to the prefix set just above, so it doesn't depend on whether the line
    // edit has already passed the new text to its completer. With "kard" and "karkötő" among the
    // names, "kar" gives 2.
    const int fitting = completer_->completionCount();
    if (fitting > 0)
        answers->addItem(QStringLiteral("%1 tárgy nevében van benne; válasszon közülük.").arg(fitting));
    else
        answers->addItem(QStringLiteral("Egyik karakternél sincs, és egyik jelentésben sem volt."));
}

QStringList PartyWhereabouts::answerLines() const
{
    QStringList lines;
    // Read from the list itself, so the hint shown when nobody has the item is among the lines
    // too.
    for (int row = 0; row < answers->count(); ++row)
        lines << answers->item(row)->text();
    return lines;
}

} // namespace varnok
