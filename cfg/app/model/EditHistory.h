#pragma once
// Undo and redo over every edit of the working copy. The history watches the
// model's edits and keeps them as steps, each a list of change records with
// the records that take them back; undoing a step performs its inverses, so
// an undone edit after an apply is an unapplied edit again like any other.
// Plain code without windows.h.
#include <cstddef>
#include <deque>
#include <vector>

#include "app/model/EditModel.h"

// One thing the user did, as the model's change records in the order they
// were made, each with its inverse.
struct tagEDITSTEP {
    std::vector<tagEDIT> Edits;
    std::vector<tagEDIT> Inverses;
    unsigned Gesture = 0;   // the model's gesture a colour step was made in
    unsigned Operation = 0; // the model's operation whose records the step holds
};

class EditHistory {
public:
    // The number of steps kept when none is given; the oldest go first.
    static constexpr size_t kDefaultLimit = 200;

    // Takes the model's edit observer for itself.
    explicit EditHistory(EditModel& model, size_t limit = kDefaultLimit);
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    // Every edit between the two is one step (nested pairs count as the
    // outer one): an operation the user sees as one made of several records.
    void BeginStep();
    void EndStep();

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    size_t UndoCount() const { return m_undo.size(); }
    size_t RedoCount() const { return m_redo.size(); }
    // The step the next Undo (or Redo) would take, null when there is none:
    // what the buttons offer to take back or make again.
    const tagEDITSTEP* NextUndo() const { return m_undo.empty() ? nullptr : &m_undo.back(); }
    const tagEDITSTEP* NextRedo() const { return m_redo.empty() ? nullptr : &m_redo.back(); }
    // Counts the changes of the steps offered: a new step, an undo, a redo.
    // A colour joining its drag's step is none, nor is an edit the history
    // does not keep.
    unsigned Revision() const { return m_revision; }

    // Takes the last step back (or makes the last undone one again) and
    // hands back a copy of it, with nothing in Edits when there was none.
    // A step whose records the model no longer takes (it refuses them) is
    // taken back as far as it goes.
    tagEDITSTEP Undo();
    tagEDITSTEP Redo();

private:
    void Record(const tagEDIT& edit, const tagEDIT& inverse);
    // Whether edit joins the newest step: consecutive colour edits of one
    // group within one of the model's gestures are one step.
    bool MergesIntoGesture(const tagEDIT& edit) const;
    void Replay(const std::vector<tagEDIT>& records, bool backwards);

    EditModel& m_model;
    size_t m_limit;
    std::deque<tagEDITSTEP> m_undo; // newest at the back
    std::vector<tagEDITSTEP> m_redo;
    int m_stepDepth = 0;
    bool m_stepOpen = false; // the newest undo step takes the step's edits
    bool m_replaying = false;
    unsigned m_revision = 0;
};
