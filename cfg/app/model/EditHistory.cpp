// The edit history: each user's step with its inverses, for undo and redo.
#include "app/model/EditHistory.h"

#include <utility>

EditHistory::EditHistory(EditModel& model, size_t limit) : m_model(model), m_limit(limit < 1 ? 1 : limit)
{
    m_model.OnEdit([this](const tagEDIT& edit, const tagEDIT& inverse) { Record(edit, inverse); });
}

void EditHistory::BeginStep()
{
    if (m_stepDepth++ == 0)
        m_stepOpen = false;
}

void EditHistory::EndStep()
{
    if (m_stepDepth > 0 && --m_stepDepth == 0)
        m_stepOpen = false;
}

bool EditHistory::MergesIntoGesture(const tagEDIT& edit) const
{
    if (m_model.Gesture() == 0 || m_undo.empty() || edit.Kind != EditKind::LedColor)
        return false;
    const tagEDITSTEP& step = m_undo.back();
    if (step.Gesture != m_model.Gesture() || step.Edits.size() != 1)
        return false;
    const tagEDIT& first = step.Edits.front();
    return first.Kind == EditKind::LedColor && first.Group == edit.Group;
}

void EditHistory::Record(const tagEDIT& edit, const tagEDIT& inverse)
{
    // Undo and redo perform records themselves; a macro key brought up to its
    // changed file is the program's doing, not the user's.
    if (m_replaying || m_model.Converting())
        return;
    if (!m_redo.empty()) {
        m_redo.clear();
        ++m_revision;
    }
    if (MergesIntoGesture(edit)) {
        // A drag is one colour change: its first colour is what undo brings
        // back, its last what redo makes again.
        m_undo.back().Edits.front() = edit;
        return;
    }
    // The records of one operation of the model (every key that follows a
    // renamed macro) are one thing the user did.
    const bool sameOperation =
        m_model.Operation() != 0 && !m_undo.empty() && m_undo.back().Operation == m_model.Operation();
    if (!sameOperation && (m_stepDepth == 0 || !m_stepOpen)) {
        ++m_revision;
        m_undo.emplace_back();
        if (m_undo.size() > m_limit)
            m_undo.pop_front();
        m_stepOpen = m_stepDepth > 0;
        m_undo.back().Gesture = edit.Kind == EditKind::LedColor ? m_model.Gesture() : 0;
        m_undo.back().Operation = m_model.Operation();
    }
    m_undo.back().Edits.push_back(edit);
    m_undo.back().Inverses.push_back(inverse);
}

void EditHistory::Replay(const std::vector<tagEDIT>& records, bool backwards)
{
    m_replaying = true;
    const size_t n = records.size();
    for (size_t i = 0; i < n; ++i)
        m_model.Perform(records[backwards ? n - 1 - i : i]);
    m_replaying = false;
}

tagEDITSTEP EditHistory::Undo()
{
    if (m_undo.empty())
        return {};
    ++m_revision;
    tagEDITSTEP step = std::move(m_undo.back());
    m_undo.pop_back();
    m_stepOpen = false;
    Replay(step.Inverses, true);
    m_redo.push_back(step);
    return step;
}

tagEDITSTEP EditHistory::Redo()
{
    if (m_redo.empty())
        return {};
    ++m_revision;
    tagEDITSTEP step = std::move(m_redo.back());
    m_redo.pop_back();
    m_stepOpen = false;
    Replay(step.Edits, false);
    // A colour made in the same gesture after this is a step of its own.
    step.Gesture = 0;
    m_undo.push_back(step);
    return step;
}
