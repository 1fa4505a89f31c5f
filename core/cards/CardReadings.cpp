#include "core/cards/Catalogue.h"

#include <QtGlobal>

namespace augurix {

// Double blanks after some sentences are deliberate: the reading is shown exactly as stored.
// The table keeps one line per group of cards; alignment helps more than line filling.
// clang-format off
const std::array<const char *, kCardCount> CardDesc = {
    // Death
    QT_TRANSLATE_NOOP("CardDesc", "This is the beginning of a new life.  Something that has run its course is ending, and the space it leaves is where your next chapter grows.  Let go of a habit, a job or a bond that no longer feeds you. The change may feel abrupt, yet it clears the ground for renewal in health and in love."),
    // The Hermit
    QT_TRANSLATE_NOOP("CardDesc", "A season of quiet reflection is called for. Step back from the noise of other people's opinions and listen to your own counsel. Answers about your work or a relationship will come from solitude rather than from debate. A wise mentor may also appear to light a lantern on your path."),
    // Judgement
    QT_TRANSLATE_NOOP("CardDesc", "A call you cannot ignore is sounding. Past efforts are being weighed, and you are asked to rise, forgive yourself and make a decisive choice. An old matter at work may be settled in your favour. Reconciliation with someone you had given up on is possible now."),
    // Justice
    QT_TRANSLATE_NOOP("CardDesc", "Fairness and truth govern the day. Contracts, legal questions and money matters resolve according to what is deserved, so be honest in every detail. Weigh both sides before you decide. What you sow now returns to you in kind, and a balanced routine will serve your health."),
    // Strength
    QT_TRANSLATE_NOOP("CardDesc", "Your power today lies in patience rather than force.  A gentle word will tame a situation that anger would only inflame.  Trust your inner courage to face a demanding colleague or a health worry. Compassion, for others and for yourself, turns a wild moment into a loyal ally."),
    // Temperance
    QT_TRANSLATE_NOOP("CardDesc", "Moderation is the medicine you need. Blend opposing views at work into a middle way that everyone can accept. Avoid excess in food, drink and spending. Healing comes slowly but surely, and a relationship benefits from calm patience rather than grand gestures."),
    // The Fool
    QT_TRANSLATE_NOOP("CardDesc", "This signifies the beginning of a new journey. Step forward with an open heart and a light pack, trusting that the road will teach you what you need. A fresh job, a move or a sudden romance may appear. Be spontaneous, but glance down now and then so you do not walk off a cliff."),
    // The Chariot
    QT_TRANSLATE_NOOP("CardDesc", "Victory comes through willpower and focus.  Hold the reins firmly and steer conflicting impulses in one direction.  A project at work moves ahead quickly if you stay disciplined. Travel is favoured. In matters of the heart, decide what you want and drive toward it with confidence."),
    // The Devil
    QT_TRANSLATE_NOOP("CardDesc", "Look closely at what binds you. An unhealthy attachment, a debt or a craving may be holding more power than it deserves. The chains are looser than they seem, and you can lift them off. Be wary of a tempting deal that sounds too good, and of a partner who seeks control."),
    // The Emperor
    QT_TRANSLATE_NOOP("CardDesc", "Structure and steady leadership are needed. Set clear rules, make a plan and keep to it. A father figure or an employer may offer firm support. Your finances improve through order and discipline. In love, protect what you have while leaving room for tenderness."),
    // The Empress
    QT_TRANSLATE_NOOP("CardDesc", "Abundance surrounds you. This is a fertile time for creative work, for growing a family or a garden, and for enjoying the comforts of home. Treat your body kindly and rest in nature. Money flows more easily when you share generously. Love feels warm and sensual."),
    // The Hanged Man
    QT_TRANSLATE_NOOP("CardDesc", "Pause and let go of the need to push. Seeing the situation from a completely different angle reveals what hurrying never could.  A delay at work or in a relationship is not a loss but a chance to surrender old assumptions.  Sacrifice a little now and gain insight worth far more."),
    // The Hierophant
    QT_TRANSLATE_NOOP("CardDesc", "Seek advice from a teacher, an institution or an elder whose experience you trust. Tradition and shared values guide you today. Conventional paths in work and finance are safer now than bold experiments. A commitment such as a marriage or a formal agreement may be on the horizon."),
    // The High Priestess
    QT_TRANSLATE_NOOP("CardDesc", "Intuition speaks louder than logic now. Keep your plans to yourself for a while and listen to dreams and quiet hunches. Hidden information is about to surface. Do not force a decision about money or romance until the veil lifts; what you sense beneath the surface is likely true."),
    // The Lovers
    QT_TRANSLATE_NOOP("CardDesc", "A meaningful union and an important choice stand before you. Romance or a close partnership at work is blessed with harmony and deep attraction.  Choose in line with your values, not convenience.  When heart and mind agree, the bond you form will last."),
    // The Magician
    QT_TRANSLATE_NOOP("CardDesc", "You have every tool you need to make things happen. Skill, concentration and will can turn an idea into reality today. Start that project, pitch that plan or ask for the raise. Communication flows. Just be sure your intentions are honest, for this power works both ways."),
    // The Moon
    QT_TRANSLATE_NOOP("CardDesc", "Not everything is as it appears. Fears and illusions can distort your view, so check the facts before signing or trusting. Your dreams carry messages worth noting. Move slowly through this fog; clarity returns, and with it the confidence to walk your path again."),
    // The Star
    QT_TRANSLATE_NOOP("CardDesc", "Hope returns after a difficult stretch. Healing, inspiration and quiet faith in the future are with you. Your health recovers, and a generous spirit brings help from unexpected places. Keep your wish clear in your mind and pour your energy into it. The universe is listening."),
    // The Sun
    QT_TRANSLATE_NOOP("CardDesc", "Joy and vitality shine on you. Projects flourish, recognition arrives and your energy is high. It is a wonderful day for children, play and celebrating with friends.  Relationships feel warm and honest.  Let yourself be seen; your optimism is contagious."),
    // The Tower
    QT_TRANSLATE_NOOP("CardDesc", "Sudden upheaval shakes a structure built on weak foundations. A revelation, a quarrel or an unexpected change at work may arrive like lightning. Do not cling to what is already falling. Once the dust settles, you will see the truth clearly and build something sturdier in its place."),
    // The World
    QT_TRANSLATE_NOOP("CardDesc", "A cycle reaches its fulfilling completion. Goals are achieved, a course is finished and you can enjoy a well-earned sense of wholeness. Travel abroad or wider recognition is possible. Celebrate, then prepare for the next stage, because every ending here opens a larger door."),
    // Wheel of Fortune
    QT_TRANSLATE_NOOP("CardDesc", "The wheel is turning, and luck is moving your way. Fate brings a change of circumstances you did not plan.  Seize the opportunity when it appears, for cycles rise and fall.  Money and career can take a sudden upward swing. Remember that nothing stays the same for long."),
    // Two of Cups
    QT_TRANSLATE_NOOP("CardDesc", "A partnership founded on mutual attraction and respect is forming. This could be a romance, a reconciliation or a business alliance between equals. Open your heart and meet the other person halfway. A simple toast may seal a lasting bond."),
    // Two of Swords
    QT_TRANSLATE_NOOP("CardDesc", "You are stuck between two options and have been avoiding the choice. Blindfolding yourself will not make the dilemma disappear. Gather the facts and consult your heart as well as your head. A stalemate with a colleague or partner ends once you decide."),
    // Two of Wands
    QT_TRANSLATE_NOOP("CardDesc", "The world lies before you and you hold it in your hand. Consider expanding your business, studying abroad or taking a bold step beyond your comfort zone.  Progress depends on choosing a direction.  Your ambition is ready to travel."),
    // Three of Cups
    QT_TRANSLATE_NOOP("CardDesc", "Friendship brings happiness. A gathering, a wedding or a reunion with close companions lifts your spirits. Share good news freely and accept invitations. Creative collaboration thrives, and your social circle may introduce you to a helpful contact or a new romance."),
    // Three of Pentacles
    QT_TRANSLATE_NOOP("CardDesc", "Your expertise is noticed by people who matter. Collaboration on a project produces results beyond what you could achieve alone, so listen to the input of others. Careful planning now lays a solid foundation for future income."),
    // Three of Swords
    QT_TRANSLATE_NOOP("CardDesc", "Heartache or a painful truth may cut deep today. A disappointment in love, a harsh word or grief demands acknowledgment. Do not hide from the pain; let tears clear the air.  Honest words heal faster than silence.  Sorrow passes, and understanding grows from it."),
    // Three of Wands
    QT_TRANSLATE_NOOP("CardDesc", "Your ships are coming in. Efforts you made earlier begin to show results, and expansion into new territory looks promising. Look beyond your horizon and prepare for trade, travel or foreign contacts. Foresight will reward you generously."),
    // Four of Cups
    QT_TRANSLATE_NOOP("CardDesc", "Apathy can make you miss what is being offered. You may be brooding over what you lack while a new chance waits within reach. Take time to meditate, then look up. Do not refuse a gift or an invitation out of boredom."),
    // Four of Pentacles
    QT_TRANSLATE_NOOP("CardDesc", "You are holding tightly to money, possessions or control. Saving is wise, but clutching too hard blocks new opportunities and closeness with others.  Ask whether security has turned into fear.  Loosen your grip a little, and spend on what truly nourishes you."),
    // Four of Swords
    QT_TRANSLATE_NOOP("CardDesc", "Rest and recovery are essential now. Withdraw from conflict, sleep well and give your mind a chance to recharge. A short retreat restores your strength. Decisions can wait until you are calm."),
    // Four of Wands
    QT_TRANSLATE_NOOP("CardDesc", "A milestone such as an engagement, a housewarming or the completion of a project brings joy to family and friends. Stability at home gives you a firm base.  Enjoy the festivities; you have earned them."),
    // Five of Cups
    QT_TRANSLATE_NOOP("CardDesc", "Regret may cloud your vision. You are focusing on what has spilled while two full cups still stand behind you. Allow yourself to mourn, then turn around. Forgiveness, of yourself or someone else, opens the bridge back toward happiness."),
    // Five of Pentacles
    QT_TRANSLATE_NOOP("CardDesc", "Hard times, financial worry or feelings of isolation may test you. Do not be too proud to ask for help, for the light in the window is closer than you think. Watch your health in cold weather. A friend turns hardship into endurance."),
    // Five of Swords
    QT_TRANSLATE_NOOP("CardDesc", "A conflict may leave winners who feel like losers. Ask whether this battle is worth what it costs you in trust and goodwill. Avoid gossip and underhanded tactics at work. Sometimes walking away is the stronger move.  Choose your fights wisely today."),
    // Five of Wands
    QT_TRANSLATE_NOOP("CardDesc", "Colleagues may clash, ideas may collide and everyone wants to be heard. Treat the rivalry as healthy sport that sharpens your skills rather than as a war. Keep your temper, find a common goal, and the scuffle becomes progress."),
    // Six of Cups
    QT_TRANSLATE_NOOP("CardDesc", "Sweet memories and innocent pleasures return. A childhood friend, a nostalgic place or a simple kindness warms your heart.  Playfulness heals.  A gift or a visit from someone dear may come your way."),
    // Six of Pentacles
    QT_TRANSLATE_NOOP("CardDesc", "Generosity flows in both directions. You may be in a position to give help, or you may receive a loan, a gift or fair payment. Balance giving and taking so that nobody feels indebted. Your finances steady."),
    // Six of Swords
    QT_TRANSLATE_NOOP("CardDesc", "You are moving away from troubled waters toward calmer shores. A transition, perhaps a journey or a change of job, brings relief even if it feels bittersweet. Leave behind what weighs you down. Peace of mind is on the way."),
    // Six of Wands
    QT_TRANSLATE_NOOP("CardDesc", "Public recognition is yours. Your hard work is acknowledged and others look to you with admiration. A promotion, a win or praise may arrive.  Accept the applause with grace.  Confidence is attractive now, and your reputation opens new doors."),
    // Seven of Cups
    QT_TRANSLATE_NOOP("CardDesc", "Many choices shimmer before you, but some are only illusions. Daydreams and wishful thinking can distract you from what is real. Sort fantasy from fact before committing money or emotion. Pick one goal and pursue it."),
    // Seven of Pentacles
    QT_TRANSLATE_NOOP("CardDesc", "Patience is required as your investment matures. You have planted seeds in work or finance, and now is the time to assess progress rather than harvest. A long-term view brings rewards, so do not dig up the garden too soon."),
    // Seven of Swords
    QT_TRANSLATE_NOOP("CardDesc", "Be alert to deception or hidden agendas. Someone may be trying to get away with something, or you may be tempted to cut corners. Strategy is useful, but honesty protects you best. Keep important documents and passwords safe."),
    // Seven of Wands
    QT_TRANSLATE_NOOP("CardDesc", "You must stand your ground. Others challenge your position, but you hold the higher ground and can defend it. Stay firm in your convictions. Perseverance wins the day, so do not back down from a fight worth having."),
    // Eight of Cups
    QT_TRANSLATE_NOOP("CardDesc", "It is time to walk away from something that no longer fulfils you. Even if it looks successful from outside, your heart seeks deeper meaning.  Leaving takes courage.  A change of direction in work or love leads you toward what truly matters."),
    // Eight of Pentacles
    QT_TRANSLATE_NOOP("CardDesc", "Diligence pays off. Focus on mastering a skill, improving details and working steadily. Study, training or an apprenticeship brings future rewards. The income your dedication produces grows with your expertise."),
    // Eight of Swords
    QT_TRANSLATE_NOOP("CardDesc", "You feel trapped, yet the bindings are mostly in your mind. Fear and self-doubt make options seem invisible. Look around; the way out is nearer than you think. Ask for help, challenge negative thoughts and step free."),
    // Eight of Wands
    QT_TRANSLATE_NOOP("CardDesc", "Things move quickly now. Messages and rapid developments bring news you have been waiting for. Act promptly, because opportunities fly past.  Momentum is on your side.  A long-distance romance or business deal may suddenly accelerate."),
    // Nine of Cups
    QT_TRANSLATE_NOOP("CardDesc", "This is the wish card. What you hoped for may come true, whether comfort, love or a rewarding job. Enjoy your good fortune, share it with others, and beware only of overindulgence in food or drink."),
    // Nine of Pentacles
    QT_TRANSLATE_NOOP("CardDesc", "Your discipline has paid off, and you can enjoy financial security and the fruits of your labour. Treat yourself to something beautiful. Solitude feels rich rather than lonely, and self-assurance draws admirers."),
    // Nine of Swords
    QT_TRANSLATE_NOOP("CardDesc", "Anxiety and sleepless nights may trouble you. Most of the worry lives in your imagination, which exaggerates every fear. Talk to someone you trust and write down your thoughts.  Rest and gentle care for your health help a great deal.  Dawn always follows the darkest hour."),
    // Nine of Wands
    QT_TRANSLATE_NOOP("CardDesc", "You are weary but nearly at the finish line. Past battles have made you cautious, yet resilience carries you through this final test. Guard your boundaries. One last push in your job or your love life secures what you have fought for."),
    // Ten of Cups
    QT_TRANSLATE_NOOP("CardDesc", "Love, peace and happiness at home reach a high point. A rainbow of contentment arches over relationships and children. This is the happy ending you dreamed of; cherish it and share your gratitude openly."),
    // Ten of Pentacles
    QT_TRANSLATE_NOOP("CardDesc", "Lasting wealth and family legacy come into focus. Inheritance, property and long-term security are highlighted. Traditions passed down through generations give your life stability.  Plan for the future with care.  Your success will benefit those you love for years."),
    // Ten of Swords
    QT_TRANSLATE_NOOP("CardDesc", "A painful ending has reached its lowest point, and it cannot get worse from here. A betrayal or a defeat may leave you exhausted. Accept that this chapter is over. Recovery begins the moment you stop fighting what is finished."),
    // Ten of Wands
    QT_TRANSLATE_NOOP("CardDesc", "You are carrying too much. Responsibilities pile up until the burden slows you down and harms your health. Delegate and put down what is not yours to carry. Success is close, but it should not cost you your close relationships."),
    // Ace of Cups
    QT_TRANSLATE_NOOP("CardDesc", "A new flow of love overflows from your heart. This marks a fresh romance, deep friendship, a birth or a spiritual awakening. Open yourself to feeling. Kindness you offer returns to you multiplied."),
    // Ace of Pentacles
    QT_TRANSLATE_NOOP("CardDesc", "A golden opportunity for prosperity appears. A new job, an investment or a business idea could lay the foundation for lasting wealth.  Be practical and ground your plans.  Health improves through sound habits. The seed you plant today can grow into something substantial."),
    // Ace of Swords
    QT_TRANSLATE_NOOP("CardDesc", "Mental clarity cuts through confusion. A breakthrough idea, a truth revealed or a decisive victory is yours. Trust your intellect. This is an excellent moment to start a study, sign an agreement or argue your case."),
    // Ace of Wands
    QT_TRANSLATE_NOOP("CardDesc", "A spark of inspiration ignites new enthusiasm. Creative energy is bursting forth, and a fresh venture wants to be born. Act on your idea while the fire is hot instead of waiting for perfect conditions. Romance and ambition both receive a vigorous boost, and your body feels strong."),
    // King of Cups
    QT_TRANSLATE_NOOP("CardDesc", "You stay calm amid turbulent seas, and others lean on your diplomacy. Counsel from a kind, mature man steadies a shaky situation. Keep your feelings under control without suppressing them, and your compassion will earn deep respect at work and at home."),
    // King of Pentacles
    QT_TRANSLATE_NOOP("CardDesc", "You have the business sense to make wealth grow and the generosity to share it. Backing from a reliable, prosperous man is possible. Be practical, disciplined and patient, and your financial security will be assured.  Enjoy the comforts you have earned."),
    // King of Swords
    QT_TRANSLATE_NOOP("CardDesc", "Clear thinking and truth rule the moment. Make decisions with logic and fairness, setting emotion aside. Legal or professional advice may come from an expert. Speak with precision and your words will carry weight.  Integrity is your strongest asset."),
    // King of Wands
    QT_TRANSLATE_NOOP("CardDesc", "You inspire others with charisma and a clear plan. Take charge of a project and lead by example. An entrepreneurial opportunity may arise, so trust your instincts and act with honourable confidence."),
    // Knight of Cups
    QT_TRANSLATE_NOOP("CardDesc", "A romantic offer, an invitation or a message of love is approaching. Follow your heart and your imagination, for charm and creativity open doors. A proposal may be near. Make sure your idealism is matched by steady, sincere action."),
    // Knight of Pentacles
    QT_TRANSLATE_NOOP("CardDesc", "This is not the time for shortcuts; reliability and patience win. Finances grow slowly but securely. A dependable person enters your life.  Stick to your plan and finish what you began.  Persistence is your ally."),
    // Knight of Swords
    QT_TRANSLATE_NOOP("CardDesc", "You are driven to achieve your goal quickly, and your sharp mind cuts through obstacles. Avoid rushing headlong or speaking too bluntly. News may arrive suddenly. Channel this energy with a little forethought."),
    // Knight of Wands
    QT_TRANSLATE_NOOP("CardDesc", "Adventure calls and you are itching to answer. A journey, a move or a daring new venture excites you. Enthusiasm is contagious, but be careful not to start things you cannot finish.  Hasty words can burn bridges.  In love, expect a passionate, restless encounter."),
    // Page of Cups
    QT_TRANSLATE_NOOP("CardDesc", "A gentle surprise brings emotional news. A creative idea or an offer of friendship may arrive unexpectedly.  Stay open to your intuition and playful side.  A young person could bring delight into your day."),
    // Page of Pentacles
    QT_TRANSLATE_NOOP("CardDesc", "A new opportunity for learning or earning appears. Approach it with diligence and a student's curiosity. Practical training or a small investment can blossom into a real asset. Good news about money or a job may arrive. Ground your dreams in solid plans."),
    // Page of Swords
    QT_TRANSLATE_NOOP("CardDesc", "Curiosity drives you, and a restless mind wants answers. Ask questions, gather information and stay vigilant. Word of something may reach you soon, but check it before you act. Guard against gossip and careless remarks, and use your quick wit to learn rather than to wound."),
    // Page of Wands
    QT_TRANSLATE_NOOP("CardDesc", "A creative spark or an invitation to explore something new awakens your adventurous side. Follow your curiosity without fear.  Free spirits flourish today.  Messages about travel, study or a new job may come soon."),
    // Queen of Cups
    QT_TRANSLATE_NOOP("CardDesc", "Trust your intuition and care for others without losing yourself in their troubles. Someone tender and perceptive, often a woman, holds out comfort when you need it most.  Listen to your dreams, for they carry wisdom.  Emotional healing is quietly taking place in your home and your heart."),
    // Queen of Pentacles
    QT_TRANSLATE_NOOP("CardDesc", "You balance work and home with warmth and competence, creating comfort for those you love. Financial independence grows through sensible choices and a down-to-earth attitude to spending. Take time for your body, good food and the outdoors. Generosity makes your home a haven."),
    // Queen of Swords
    QT_TRANSLATE_NOOP("CardDesc", "You see through pretence and speak the truth without cruelty. Experience, including old sorrow, has made you wise rather than bitter. Advice from a clear-headed, independent woman proves valuable. Set firm boundaries at work and in love, and decide from facts rather than sentiment."),
    // Queen of Wands
    QT_TRANSLATE_NOOP("CardDesc", "You attract attention, lead with courage and inspire others with your warmth. A vibrant, self-assured woman could become an ally or a friend.  Own your power and passion.  Your social life and your career both shine brightly now, and your vitality is high."),
    // Two of Pentacles
    QT_TRANSLATE_NOOP("CardDesc", "There is a need for maintaining a good budget and taking care of finances. You are juggling several demands, from bills to deadlines, and staying flexible keeps everything in motion. Prioritize, adapt to changes and do not overcommit. Balance between work and rest protects your health."),
};
// clang-format on

} // namespace augurix
