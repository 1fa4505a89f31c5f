#include "core/cards/Catalogue.h"

namespace augurix {

// The reading of each card when it lies reversed, in catalogue order. Like the upright readings,
// some sentences are followed by two blanks, and the text is shown exactly as stored.
// clang-format off
const std::array<const char *, kCardCount> CardDescReversed = {
    // Death
    QT_TRANSLATE_NOOP("CardDescReversed", "Change is knocking, yet you are holding the door shut.  Clinging to a role, a routine or a bond that has run its course only drags out the ending and keeps you stuck. Notice where fear of loss is stopping you. Release it gently, and the renewal you have been postponing can finally begin."),
    // The Hermit
    QT_TRANSLATE_NOOP("CardDescReversed", "Solitude has turned into isolation. You may have withdrawn so far that loved ones feel shut out, or you may dodge the quiet reflection you need by staying busy. Reach out to one trusted person today. Balance time alone with company, and your inner voice grows clearer again."),
    // Judgement
    QT_TRANSLATE_NOOP("CardDescReversed", "Self-doubt drowns out the call. You may judge yourself too harshly or refuse to learn from an old mistake, so the same lesson keeps returning. At work, a decision is delayed while you hesitate. Forgive yourself first; the fresh start is waiting for your answer."),
    // Justice
    QT_TRANSLATE_NOOP("CardDescReversed", "Something is out of balance. An unfair decision, a dispute over money or a delay in a legal matter may frustrate you. Look honestly at your own part too, for avoiding responsibility only prolongs the trouble. Check every document twice and insist calmly on what is fair."),
    // Strength
    QT_TRANSLATE_NOOP("CardDescReversed", "Your inner fire burns low today. Self-doubt or fatigue may tempt you to give in, or frustration may flare into harsh words you regret.  Rebuild your confidence from within.  Your health asks for gentleness. Courage is still there, quietly waiting for you to call on it again."),
    // Temperance
    QT_TRANSLATE_NOOP("CardDescReversed", "Balance has slipped. Excess in work, food, spending or arguments pulls you off centre, and haste makes things worse. A clash at home or at work comes from mixing what will not blend. Step back, realign your priorities and let healing return at its own slow pace."),
    // The Fool
    QT_TRANSLATE_NOOP("CardDescReversed", "A leap taken without looking could land you in trouble, or fear may keep you at the edge when it is time to jump. Check the details before you sign, spend or travel. Naive trust can be exploited now. Find the middle ground between recklessness and hesitation, then take one careful step."),
    // The Chariot
    QT_TRANSLATE_NOOP("CardDescReversed", "The reins are slipping. Scattered goals or clashing desires pull you in different directions, and progress stalls.  Anger or forcing your way may backfire at work and in love.  Stop and ask where you really want to go. Once your will is gathered again, the road opens before you."),
    // The Devil
    QT_TRANSLATE_NOOP("CardDescReversed", "Release is within reach. You begin to see an unhealthy habit, a debt or a controlling bond for what it is, and you find the strength to step away. Old cravings may tug once more before they let go. Face your shadow honestly and reclaim your power, one choice at a time."),
    // The Emperor
    QT_TRANSLATE_NOOP("CardDescReversed", "Authority has turned rigid or has gone missing. A boss or a parent may be too controlling, or you may lack the discipline to keep your own plan. Order collapses without care, and money slips away. Lead with fairness rather than force, and build a structure that can bend."),
    // The Empress
    QT_TRANSLATE_NOOP("CardDescReversed", "Your creative well feels dry. You may give so much care to others that you neglect yourself, or lean on someone else for comfort you could give yourself. Spending can run ahead of income. Return to nature, nourish your body, and abundance will start to flow again."),
    // The Hanged Man
    QT_TRANSLATE_NOOP("CardDescReversed", "You are stalling without gaining anything from the wait. Resisting a needed pause, or prolonging one out of indecision, keeps you hanging in place.  A sacrifice you keep making may no longer serve anyone.  Be honest about what you avoid. Once you choose, the delay at work or in love ends."),
    // The Hierophant
    QT_TRANSLATE_NOOP("CardDescReversed", "Old rules feel too tight. You may question a tradition, an institution or advice that no longer fits your own beliefs. Following your path is healthy, but rebellion for its own sake costs you allies. At work, an unusual approach can succeed if well prepared. Trust your inner teacher."),
    // The High Priestess
    QT_TRANSLATE_NOOP("CardDescReversed", "Your inner voice is being drowned out. Noise, other people's opinions or feelings you push aside cut you off from your intuition. Secrets may be kept from you, or you may be hiding your own. Make time for silence before deciding about money or love; the answer is already within you."),
    // The Lovers
    QT_TRANSLATE_NOOP("CardDescReversed", "Harmony is strained. Values may not line up in a relationship or partnership, and a choice made for convenience begins to chafe.  Talk openly before distance grows.  Love yourself too, for a bond between two people lasts only when each of them is whole."),
    // The Magician
    QT_TRANSLATE_NOOP("CardDescReversed", "Your talents are there but lie unused, or your plans lack focus. Beware of someone who dazzles with words while hiding their motives, and be just as honest with yourself. Scattered energy drains your results at work. Gather your tools, set one clear aim, and your power returns."),
    // The Moon
    QT_TRANSLATE_NOOP("CardDescReversed", "Confusion begins to clear. Fears that haunted you lose their grip, and a deception or a muddle comes to light. Old anxieties may surface in dreams first; let them go rather than push them down. Trust what you now see plainly, and move forward with steadier steps."),
    // The Star
    QT_TRANSLATE_NOOP("CardDescReversed", "Hope feels far away. Discouragement after a setback may make you doubt yourself and lose faith in your plans. Your health and spirit need kindness rather than pressure. Reconnect with what once inspired you, however small. The light has not gone out; it waits for you to look up again."),
    // The Sun
    QT_TRANSLATE_NOOP("CardDescReversed", "The sunshine is dimmed but not gone. Success may arrive later than hoped, or your mood may dip for a while.  Do not let a passing cloud hide what you have achieved.  Let your inner child play for a while, and honest feelings restore your warmth."),
    // The Tower
    QT_TRANSLATE_NOOP("CardDescReversed", "You may be propping up walls that are already cracking. Fearing change, you delay the inevitable, or a crisis is only narrowly avoided. Heed the warning. Upheaval can also happen within, as old beliefs break and make way for new ones. Rebuild on firm ground before the next storm."),
    // The World
    QT_TRANSLATE_NOOP("CardDescReversed", "A goal is almost reached, yet the last step keeps slipping away. Loose ends, a shortcut you took or a fear of moving on may delay completion. Finish what remains before starting something new. Travel plans may stall. Honour how far you have come, and closure will follow soon."),
    // Wheel of Fortune
    QT_TRANSLATE_NOOP("CardDescReversed", "The wheel turns against you for a while. A stroke of bad luck or a change you did not welcome may upset your plans, and resisting it only makes the ride rougher.  Look at the pattern that keeps repeating and break it.  Money needs caution now. Better days follow."),
    // Two of Cups
    QT_TRANSLATE_NOOP("CardDescReversed", "A bond feels out of balance. Misunderstanding, distrust or unequal effort may strain a romance, a friendship or a business partnership. Speak honestly about what each of you needs. If harmony cannot return, remember to treat yourself with love too."),
    // Two of Swords
    QT_TRANSLATE_NOOP("CardDescReversed", "Indecision has grown into confusion. Too much information or conflicting advice leaves you unable to choose, and the stalemate costs you your peace of mind. Take off the blindfold and face the facts. Even an imperfect decision is better than more delay."),
    // Two of Wands
    QT_TRANSLATE_NOOP("CardDescReversed", "Fear of the unknown keeps your plans at home. You may lack a clear plan, or choose safety over growth. Look inward and ask what you truly want; smaller, personal goals may suit you now.  Planning turns restlessness into progress."),
    // Three of Cups
    QT_TRANSLATE_NOOP("CardDescReversed", "The party has gone on a little too long. Overindulgence, gossip or a third person coming between friends may sour your circle. You may also need time alone, away from social demands.  Keep confidences and drink in moderation.  True friends stay when the noise dies down."),
    // Three of Pentacles
    QT_TRANSLATE_NOOP("CardDescReversed", "Teamwork breaks down. Misunderstanding, poor planning or someone not doing their share slows a shared project. Working alone is tempting but costly. Clarify roles, listen to each other and agree on standards before you go on."),
    // Three of Swords
    QT_TRANSLATE_NOOP("CardDescReversed", "The worst of the heartache is easing. You begin to forgive, to release an old hurt and to feel hopeful again. If you have pushed grief down, let it surface now so that it can pass.  Kind words mend what silence could not.  Optimism slowly returns to your heart."),
    // Three of Wands
    QT_TRANSLATE_NOOP("CardDescReversed", "The ships you are waiting for are delayed. Obstacles, poor foresight or playing too small may frustrate your plans for expansion. Do not give up on distant goals. Review your route, prepare for setbacks and be patient with slow news from abroad."),
    // Four of Cups
    QT_TRANSLATE_NOOP("CardDescReversed", "You are stirring from a long spell of apathy. An offer you ignored comes into view again, and you feel ready to take it. Withdraw only long enough to know your own heart, then say yes to what truly moves you."),
    // Four of Pentacles
    QT_TRANSLATE_NOOP("CardDescReversed", "Your grip on money swings too far, too loose or too tight. Overspending can drain your savings, while greed or fear of loss keeps you guarded and alone.  Find a healthy middle.  Share where it helps, protect what matters and stop trying to control every detail."),
    // Four of Swords
    QT_TRANSLATE_NOOP("CardDescReversed", "Rest has been put off too long, and exhaustion shows. Restlessness keeps you from the calm you need. Slow down before burn-out forces you to. Recovery begins with one quiet hour."),
    // Four of Wands
    QT_TRANSLATE_NOOP("CardDescReversed", "The celebration feels muted. Tension at home or a change of plans may unsettle family life. Find harmony within yourself first, and a smaller, more personal joy will follow. Stability returns with patience."),
    // Five of Cups
    QT_TRANSLATE_NOOP("CardDescReversed", "The mourning is coming to an end. You are ready to accept a loss, forgive yourself and look at what remains; the two full cups behind you are finally in view. Reach out to friends who have waited for you. Moving on begins with one step."),
    // Five of Pentacles
    QT_TRANSLATE_NOOP("CardDescReversed", "The hardest times are passing. A financial loss begins to mend, help arrives and you feel welcome again. If you feel poor in spirit rather than in money, seek warmth and meaning. Let others in; you do not have to manage alone."),
    // Five of Swords
    QT_TRANSLATE_NOOP("CardDescReversed", "A quarrel is ready to be settled. You may want to make amends or let an old resentment go, yet pride can still keep a wound open, so take the first step. At work, an apology or a compromise restores trust.  Peace costs less than another battle."),
    // Five of Wands
    QT_TRANSLATE_NOOP("CardDescReversed", "The conflict moves inward, or you avoid it altogether. Tension you do not voice only builds up. Clear the air with respect rather than silence. At work, agreement is within reach once everyone stops fighting for the last word."),
    // Six of Cups
    QT_TRANSLATE_NOOP("CardDescReversed", "The past holds you a little too tightly, and nostalgia keeps you from living today. Forgive old hurts and carry only the sweetest memories forward.  Let play into your life again.  The present needs you."),
    // Six of Pentacles
    QT_TRANSLATE_NOOP("CardDescReversed", "Giving and taking have fallen out of balance. A gift may come with strings, or a debt may go unpaid. Do not give more than you can afford. Look after your own needs as well, and fairness will return."),
    // Six of Swords
    QT_TRANSLATE_NOOP("CardDescReversed", "You know you must move on, yet something holds you back. Unfinished business or resistance to change keeps you in rough waters. Settle what you can, then let go. The journey may be inward, a quiet change of heart."),
    // Six of Wands
    QT_TRANSLATE_NOOP("CardDescReversed", "Recognition may be slow to arrive, or praise may go to your head. Measure success by your own values rather than by applause. A dent in your reputation passes if you stay humble.  Quiet achievement counts as much as public victory."),
    // Seven of Cups
    QT_TRANSLATE_NOOP("CardDescReversed", "The illusions are clearing. After a time of too many choices, you see what truly matters and what was only a dream. Align your plans with your values. A decision about money or love grows easier once the mist lifts."),
    // Seven of Pentacles
    QT_TRANSLATE_NOOP("CardDescReversed", "Impatience may tempt you to give up before the harvest. Effort that brings little reward calls for a review, not despair. Check whether the time and money you invest fit your long-term goals. Adjust, then keep tending."),
    // Seven of Swords
    QT_TRANSLATE_NOOP("CardDescReversed", "A secret is coming to light. Someone may be caught cutting corners, or you may feel ready to come clean yourself. Beware of fooling yourself as well as others. Honesty now spares you a harder lesson later. Check your accounts."),
    // Seven of Wands
    QT_TRANSLATE_NOOP("CardDescReversed", "You feel worn out from defending your position. Pressure piles up and you may be tempted to give in. Choose which battles truly matter and let the rest go. Rest renews your resolve, and support comes when you ask."),
    // Eight of Cups
    QT_TRANSLATE_NOOP("CardDescReversed", "You hesitate at the door. Fear of the unknown may keep you in a situation you have outgrown, or you may drift away without knowing why.  Give it one more honest try, or leave with purpose.  Either way, listen to what your heart really seeks."),
    // Eight of Pentacles
    QT_TRANSLATE_NOOP("CardDescReversed", "Hard work loses its direction. Perfectionism, boredom or rushing may spoil the quality of what you make. Step back and ask what you are working toward. Learning for your own growth rewards you more than repetition."),
    // Eight of Swords
    QT_TRANSLATE_NOOP("CardDescReversed", "Self-made limits begin to fall away. You see that many restrictions came from your own fears, and a new perspective sets you free. Quiet your inner critic. With every step you take, fear loses its hold and your options grow."),
    // Eight of Wands
    QT_TRANSLATE_NOOP("CardDescReversed", "Momentum slows. Delays, crossed messages or stalled travel plans may frustrate you. Do not force the pace.  Use the pause to check your aim.  Once things are aligned, the speed returns and news from afar finally reaches you."),
    // Nine of Cups
    QT_TRANSLATE_NOOP("CardDescReversed", "A wish comes true but feels hollow, or you seek contentment in possessions and indulgence. Happiness is an inner state more than a prize. Count your blessings and look after your health."),
    // Nine of Pentacles
    QT_TRANSLATE_NOOP("CardDescReversed", "Independence may turn into overwork. You may hustle so hard that you forget to enjoy what you have built, or spend beyond your means. Value yourself for more than your income. Rest in your own garden again."),
    // Nine of Swords
    QT_TRANSLATE_NOOP("CardDescReversed", "Worries you have kept to yourself weigh on you more than ever, or you are at last beginning to release them. Secrets and old fears lose power once spoken.  Seek support, talk things through and protect your sleep.  The night is ending, and hope returns with the morning light."),
    // Nine of Wands
    QT_TRANSLATE_NOOP("CardDescReversed", "You are close to exhaustion. Constant vigilance may have made you defensive or suspicious of everyone. Draw on your inner reserves, but do not carry on alone. Lower your guard with those you trust. Rest, and the last stretch gets easier."),
    // Ten of Cups
    QT_TRANSLATE_NOOP("CardDescReversed", "Harmony at home is disturbed. Values may not line up, or family members feel distant from one another. Do not chase a perfect picture. Honest talk and small acts of care bring the rainbow back within reach."),
    // Ten of Pentacles
    QT_TRANSLATE_NOOP("CardDescReversed", "Family money or property may stir up trouble. A dispute over an inheritance, a risky investment or a loss of security can unsettle the household.  Keep agreements clear and in writing.  Do not put wealth before the people you love. Stability is rebuilt slowly and with care."),
    // Ten of Swords
    QT_TRANSLATE_NOOP("CardDescReversed", "The worst is behind you, and recovery has begun. Still, resisting an ending that has already happened delays your healing. Let the past rest. Strength returns step by step, and new hope rises from the ground you stand on."),
    // Ten of Wands
    QT_TRANSLATE_NOOP("CardDescReversed", "You try to do it all, and the load is too heavy. Refusing to delegate can lead to burn-out. Set down what you can. When you share the burden, your energy and your relationships recover, and your goals come closer."),
    // Ace of Cups
    QT_TRANSLATE_NOOP("CardDescReversed", "Your feelings may be blocked or held back. Turn the love inward first; self-care and honest tears open the cup. A new relationship may take time to flow. Listen to your intuition."),
    // Ace of Pentacles
    QT_TRANSLATE_NOOP("CardDescReversed", "An opportunity for money or work may slip away through poor planning. A deal may fall through or a new job be delayed.  Check the figures before you commit.  Look after your health with steady habits. Another chance will come, and better preparation will help you take it."),
    // Ace of Swords
    QT_TRANSLATE_NOOP("CardDescReversed", "Clarity is clouded. Confusion, a misunderstanding or a hasty judgement may lead you astray. Rethink an idea before you put it to others. Inner clarity comes first; the right words follow once your thoughts are clear."),
    // Ace of Wands
    QT_TRANSLATE_NOOP("CardDescReversed", "The spark is there but struggles to catch. Delays, distractions or a lack of direction may keep a new venture from taking off. Do not force the flame, and do not let it go out either. Nurse your idea quietly until the time is right. Your energy may dip, so rest and look after your body."),
    // King of Cups
    QT_TRANSLATE_NOOP("CardDescReversed", "Emotions run beneath a calm surface. Moodiness, suppressed feelings or someone who manipulates with charm may unsettle you. Turn compassion toward yourself as well as others. At work and at home, steadiness returns once you admit what you truly feel."),
    // King of Pentacles
    QT_TRANSLATE_NOOP("CardDescReversed", "Wealth may become an obsession, or poor money sense may cost you. Stubbornness or greed, yours or a powerful man's, can spoil a deal. Keep your finances transparent. True security comes from good judgement and generosity, not from hoarding."),
    // King of Swords
    QT_TRANSLATE_NOOP("CardDescReversed", "A sharp mind can turn cold or cruel. Beware of someone who uses authority or clever words to manipulate. You may also hold a truth you have not yet spoken.  Seek fair advice.  Let your decisions be firm, but never without compassion."),
    // King of Wands
    QT_TRANSLATE_NOOP("CardDescReversed", "Impatience or high demands may turn leadership into pressure. Avoid acting on impulse or pushing others too hard, for ruthless haste costs loyalty. Set realistic goals and lead with warmth, not force."),
    // Knight of Cups
    QT_TRANSLATE_NOOP("CardDescReversed", "Romance may be more fantasy than fact. Moodiness, jealousy or promises that are not kept can disappoint you. Check that a proposal is sincere before you commit. Ground your dreams in actions that show real care."),
    // Knight of Pentacles
    QT_TRANSLATE_NOOP("CardDescReversed", "Steady work may have turned into a rut. Boredom, laziness or perfectionism can stall your progress. Stay disciplined but allow some change.  Small new steps break the routine.  Your finances need attention."),
    // Knight of Swords
    QT_TRANSLATE_NOOP("CardDescReversed", "Restless energy scatters in all directions. Impulsive words or rushing ahead may cause mistakes. Slow down before burn-out sets in. Think first, then act; your goal stays within reach."),
    // Knight of Wands
    QT_TRANSLATE_NOOP("CardDescReversed", "Passion burns without direction. Haste, scattered plans or frustrating delays may halt a journey or a venture. Channel your fire into one project you truly care about.  Think before you speak.  In love, restlessness may leave a partner feeling unsure."),
    // Page of Cups
    QT_TRANSLATE_NOOP("CardDescReversed", "An idea or a feeling waits quietly, unspoken. You may doubt your intuition or block your creativity.  Be patient with your inner child.  Emotional news could arrive late, or immaturity may cause a small upset."),
    // Page of Pentacles
    QT_TRANSLATE_NOOP("CardDescReversed", "Progress is slow. Procrastination or a lack of focus may keep a promising plan from growing. Learn from what did not work rather than giving up. Study steadily, and news about money or a job may still come. Put one practical step into action today."),
    // Page of Swords
    QT_TRANSLATE_NOOP("CardDescReversed", "Words may outrun actions. Plenty of talk with little follow-through, hasty remarks or gossip can cause trouble. Take time to express yourself clearly. Check rumours before you pass them on, and think twice before speaking sharply. Let curiosity lead to learning, not to quarrels."),
    // Page of Wands
    QT_TRANSLATE_NOOP("CardDescReversed", "A new idea is still forming. A lack of direction or self-doubt may hold back your plans.  Redirect your energy.  News about travel, study or a job may be delayed. Nurture the spark and the right moment will come."),
    // Queen of Cups
    QT_TRANSLATE_NOOP("CardDescReversed", "Care for others may have turned into self-neglect. Taking on everyone's troubles leaves you drained, and your own feelings go unheard, even by you.  Turn your tenderness inward for a while.  Beware of dependence in a relationship. Rest and listening to your own heart bring back your calm."),
    // Queen of Pentacles
    QT_TRANSLATE_NOOP("CardDescReversed", "Home and work pull in different directions. Juggling both, you may neglect yourself or smother those you care for. Watch spending driven by worry. Reclaim your independence and make time for your body, good food and rest. A balanced home begins with a balanced you."),
    // Queen of Swords
    QT_TRANSLATE_NOOP("CardDescReversed", "Sharp words may cut more than intended. Old sorrow can harden into bitterness, or emotion may cloud the clear judgement you usually show. Beware of cold criticism at work and in love, from others or from yourself. Listen before you decide, and let honesty come with kindness again."),
    // Queen of Wands
    QT_TRANSLATE_NOOP("CardDescReversed", "Your confidence flickers. You may feel drained, jealous or demanding, or you may retreat and hide your light.  Rebuild your sense of self quietly.  Take time for your health. Once you trust yourself again, your warmth and energy return to your work and social life."),
    // Two of Pentacles
    QT_TRANSLATE_NOOP("CardDescReversed", "You are juggling more than you can handle. Overcommitment and disorganisation let bills, deadlines or promises slip through your fingers. Stop and decide what matters most, then drop what does not. Watch your budget closely. Rest is not a luxury; your health depends on it."),
};
// clang-format on

} // namespace augurix
