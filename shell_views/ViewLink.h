#pragma once

// One end of a two-way link between two views: the folder tree and its file list, the folder
// tree and its combo box. Each view owns one end as a member, made with the view itself as
// `owner`; peer() is the view at the other end, or null.
//
// The two ends always agree: linking an end first unlinks both ends from earlier partners, and
// unlinking clears both. A view unlinks at the start of its destructor (the end's own destructor
// does so too, as a backstop), so its partner stops reaching it before any of it is torn down;
// a QPointer alone would still answer until QObject's destructor. Not thread-safe: both views
// live on the GUI thread.
template <class Owner, class Peer> class ViewLink {
public:
    explicit ViewLink(Owner* owner) : owner_(owner) {}
    ~ViewLink() { unlink(); }
    ViewLink(const ViewLink&) = delete;
    ViewLink& operator=(const ViewLink&) = delete;

    Peer* peer() const { return other_ ? other_->owner_ : nullptr; }

    // Joins this end to `other` (the partner view's end).
    void link(ViewLink<Peer, Owner>& other) {
        if (other_ == &other)
            return;
        unlink();
        other.unlink();
        other_ = &other;
        other.other_ = this;
    }

    void unlink() {
        if (!other_)
            return;
        other_->other_ = nullptr;
        other_ = nullptr;
    }

private:
    template <class, class> friend class ViewLink;

    Owner* owner_;
    ViewLink<Peer, Owner>* other_ = nullptr;
};
