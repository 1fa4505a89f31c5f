<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CardDesc</name>
    <message>
        <source>This is the beginning of a new life.  Something that has run its course is ending, and the space it leaves is where your next chapter grows.  Let go of a habit, a job or a bond that no longer feeds you. The change may feel abrupt, yet it clears the ground for renewal in health and in love.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A season of quiet reflection is called for. Step back from the noise of other people&apos;s opinions and listen to your own counsel. Answers about your work or a relationship will come from solitude rather than from debate. A wise mentor may also appear to light a lantern on your path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A call you cannot ignore is sounding. Past efforts are being weighed, and you are asked to rise, forgive yourself and make a decisive choice. An old matter at work may be settled in your favour. Reconciliation with someone you had given up on is possible now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fairness and truth govern the day. Contracts, legal questions and money matters resolve according to what is deserved, so be honest in every detail. Weigh both sides before you decide. What you sow now returns to you in kind, and a balanced routine will serve your health.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your power today lies in patience rather than force.  A gentle word will tame a situation that anger would only inflame.  Trust your inner courage to face a demanding colleague or a health worry. Compassion, for others and for yourself, turns a wild moment into a loyal ally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderation is the medicine you need. Blend opposing views at work into a middle way that everyone can accept. Avoid excess in food, drink and spending. Healing comes slowly but surely, and a relationship benefits from calm patience rather than grand gestures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This signifies the beginning of a new journey. Step forward with an open heart and a light pack, trusting that the road will teach you what you need. A fresh job, a move or a sudden romance may appear. Be spontaneous, but glance down now and then so you do not walk off a cliff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Victory comes through willpower and focus.  Hold the reins firmly and steer conflicting impulses in one direction.  A project at work moves ahead quickly if you stay disciplined. Travel is favoured. In matters of the heart, decide what you want and drive toward it with confidence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look closely at what binds you. An unhealthy attachment, a debt or a craving may be holding more power than it deserves. The chains are looser than they seem, and you can lift them off. Be wary of a tempting deal that sounds too good, and of a partner who seeks control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structure and steady leadership are needed. Set clear rules, make a plan and keep to it. A father figure or an employer may offer firm support. Your finances improve through order and discipline. In love, protect what you have while leaving room for tenderness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abundance surrounds you. This is a fertile time for creative work, for growing a family or a garden, and for enjoying the comforts of home. Treat your body kindly and rest in nature. Money flows more easily when you share generously. Love feels warm and sensual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause and let go of the need to push. Seeing the situation from a completely different angle reveals what hurrying never could.  A delay at work or in a relationship is not a loss but a chance to surrender old assumptions.  Sacrifice a little now and gain insight worth far more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seek advice from a teacher, an institution or an elder whose experience you trust. Tradition and shared values guide you today. Conventional paths in work and finance are safer now than bold experiments. A commitment such as a marriage or a formal agreement may be on the horizon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intuition speaks louder than logic now. Keep your plans to yourself for a while and listen to dreams and quiet hunches. Hidden information is about to surface. Do not force a decision about money or romance until the veil lifts; what you sense beneath the surface is likely true.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A meaningful union and an important choice stand before you. Romance or a close partnership at work is blessed with harmony and deep attraction.  Choose in line with your values, not convenience.  When heart and mind agree, the bond you form will last.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have every tool you need to make things happen. Skill, concentration and will can turn an idea into reality today. Start that project, pitch that plan or ask for the raise. Communication flows. Just be sure your intentions are honest, for this power works both ways.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not everything is as it appears. Fears and illusions can distort your view, so check the facts before signing or trusting. Your dreams carry messages worth noting. Move slowly through this fog; clarity returns, and with it the confidence to walk your path again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hope returns after a difficult stretch. Healing, inspiration and quiet faith in the future are with you. Your health recovers, and a generous spirit brings help from unexpected places. Keep your wish clear in your mind and pour your energy into it. The universe is listening.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joy and vitality shine on you. Projects flourish, recognition arrives and your energy is high. It is a wonderful day for children, play and celebrating with friends.  Relationships feel warm and honest.  Let yourself be seen; your optimism is contagious.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudden upheaval shakes a structure built on weak foundations. A revelation, a quarrel or an unexpected change at work may arrive like lightning. Do not cling to what is already falling. Once the dust settles, you will see the truth clearly and build something sturdier in its place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cycle reaches its fulfilling completion. Goals are achieved, a course is finished and you can enjoy a well-earned sense of wholeness. Travel abroad or wider recognition is possible. Celebrate, then prepare for the next stage, because every ending here opens a larger door.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wheel is turning, and luck is moving your way. Fate brings a change of circumstances you did not plan.  Seize the opportunity when it appears, for cycles rise and fall.  Money and career can take a sudden upward swing. Remember that nothing stays the same for long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A partnership founded on mutual attraction and respect is forming. This could be a romance, a reconciliation or a business alliance between equals. Open your heart and meet the other person halfway. A simple toast may seal a lasting bond.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are stuck between two options and have been avoiding the choice. Blindfolding yourself will not make the dilemma disappear. Gather the facts and consult your heart as well as your head. A stalemate with a colleague or partner ends once you decide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The world lies before you and you hold it in your hand. Consider expanding your business, studying abroad or taking a bold step beyond your comfort zone.  Progress depends on choosing a direction.  Your ambition is ready to travel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friendship brings happiness. A gathering, a wedding or a reunion with close companions lifts your spirits. Share good news freely and accept invitations. Creative collaboration thrives, and your social circle may introduce you to a helpful contact or a new romance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your expertise is noticed by people who matter. Collaboration on a project produces results beyond what you could achieve alone, so listen to the input of others. Careful planning now lays a solid foundation for future income.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heartache or a painful truth may cut deep today. A disappointment in love, a harsh word or grief demands acknowledgment. Do not hide from the pain; let tears clear the air.  Honest words heal faster than silence.  Sorrow passes, and understanding grows from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ships are coming in. Efforts you made earlier begin to show results, and expansion into new territory looks promising. Look beyond your horizon and prepare for trade, travel or foreign contacts. Foresight will reward you generously.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apathy can make you miss what is being offered. You may be brooding over what you lack while a new chance waits within reach. Take time to meditate, then look up. Do not refuse a gift or an invitation out of boredom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are holding tightly to money, possessions or control. Saving is wise, but clutching too hard blocks new opportunities and closeness with others.  Ask whether security has turned into fear.  Loosen your grip a little, and spend on what truly nourishes you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest and recovery are essential now. Withdraw from conflict, sleep well and give your mind a chance to recharge. A short retreat restores your strength. Decisions can wait until you are calm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A milestone such as an engagement, a housewarming or the completion of a project brings joy to family and friends. Stability at home gives you a firm base.  Enjoy the festivities; you have earned them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regret may cloud your vision. You are focusing on what has spilled while two full cups still stand behind you. Allow yourself to mourn, then turn around. Forgiveness, of yourself or someone else, opens the bridge back toward happiness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard times, financial worry or feelings of isolation may test you. Do not be too proud to ask for help, for the light in the window is closer than you think. Watch your health in cold weather. A friend turns hardship into endurance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A conflict may leave winners who feel like losers. Ask whether this battle is worth what it costs you in trust and goodwill. Avoid gossip and underhanded tactics at work. Sometimes walking away is the stronger move.  Choose your fights wisely today.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colleagues may clash, ideas may collide and everyone wants to be heard. Treat the rivalry as healthy sport that sharpens your skills rather than as a war. Keep your temper, find a common goal, and the scuffle becomes progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweet memories and innocent pleasures return. A childhood friend, a nostalgic place or a simple kindness warms your heart.  Playfulness heals.  A gift or a visit from someone dear may come your way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generosity flows in both directions. You may be in a position to give help, or you may receive a loan, a gift or fair payment. Balance giving and taking so that nobody feels indebted. Your finances steady.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are moving away from troubled waters toward calmer shores. A transition, perhaps a journey or a change of job, brings relief even if it feels bittersweet. Leave behind what weighs you down. Peace of mind is on the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public recognition is yours. Your hard work is acknowledged and others look to you with admiration. A promotion, a win or praise may arrive.  Accept the applause with grace.  Confidence is attractive now, and your reputation opens new doors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Many choices shimmer before you, but some are only illusions. Daydreams and wishful thinking can distract you from what is real. Sort fantasy from fact before committing money or emotion. Pick one goal and pursue it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patience is required as your investment matures. You have planted seeds in work or finance, and now is the time to assess progress rather than harvest. A long-term view brings rewards, so do not dig up the garden too soon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be alert to deception or hidden agendas. Someone may be trying to get away with something, or you may be tempted to cut corners. Strategy is useful, but honesty protects you best. Keep important documents and passwords safe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must stand your ground. Others challenge your position, but you hold the higher ground and can defend it. Stay firm in your convictions. Perseverance wins the day, so do not back down from a fight worth having.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is time to walk away from something that no longer fulfils you. Even if it looks successful from outside, your heart seeks deeper meaning.  Leaving takes courage.  A change of direction in work or love leads you toward what truly matters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diligence pays off. Focus on mastering a skill, improving details and working steadily. Study, training or an apprenticeship brings future rewards. The income your dedication produces grows with your expertise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You feel trapped, yet the bindings are mostly in your mind. Fear and self-doubt make options seem invisible. Look around; the way out is nearer than you think. Ask for help, challenge negative thoughts and step free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Things move quickly now. Messages and rapid developments bring news you have been waiting for. Act promptly, because opportunities fly past.  Momentum is on your side.  A long-distance romance or business deal may suddenly accelerate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the wish card. What you hoped for may come true, whether comfort, love or a rewarding job. Enjoy your good fortune, share it with others, and beware only of overindulgence in food or drink.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your discipline has paid off, and you can enjoy financial security and the fruits of your labour. Treat yourself to something beautiful. Solitude feels rich rather than lonely, and self-assurance draws admirers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anxiety and sleepless nights may trouble you. Most of the worry lives in your imagination, which exaggerates every fear. Talk to someone you trust and write down your thoughts.  Rest and gentle care for your health help a great deal.  Dawn always follows the darkest hour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are weary but nearly at the finish line. Past battles have made you cautious, yet resilience carries you through this final test. Guard your boundaries. One last push in your job or your love life secures what you have fought for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Love, peace and happiness at home reach a high point. A rainbow of contentment arches over relationships and children. This is the happy ending you dreamed of; cherish it and share your gratitude openly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lasting wealth and family legacy come into focus. Inheritance, property and long-term security are highlighted. Traditions passed down through generations give your life stability.  Plan for the future with care.  Your success will benefit those you love for years.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A painful ending has reached its lowest point, and it cannot get worse from here. A betrayal or a defeat may leave you exhausted. Accept that this chapter is over. Recovery begins the moment you stop fighting what is finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are carrying too much. Responsibilities pile up until the burden slows you down and harms your health. Delegate and put down what is not yours to carry. Success is close, but it should not cost you your close relationships.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new flow of love overflows from your heart. This marks a fresh romance, deep friendship, a birth or a spiritual awakening. Open yourself to feeling. Kindness you offer returns to you multiplied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A golden opportunity for prosperity appears. A new job, an investment or a business idea could lay the foundation for lasting wealth.  Be practical and ground your plans.  Health improves through sound habits. The seed you plant today can grow into something substantial.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mental clarity cuts through confusion. A breakthrough idea, a truth revealed or a decisive victory is yours. Trust your intellect. This is an excellent moment to start a study, sign an agreement or argue your case.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A spark of inspiration ignites new enthusiasm. Creative energy is bursting forth, and a fresh venture wants to be born. Act on your idea while the fire is hot instead of waiting for perfect conditions. Romance and ambition both receive a vigorous boost, and your body feels strong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You stay calm amid turbulent seas, and others lean on your diplomacy. Counsel from a kind, mature man steadies a shaky situation. Keep your feelings under control without suppressing them, and your compassion will earn deep respect at work and at home.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have the business sense to make wealth grow and the generosity to share it. Backing from a reliable, prosperous man is possible. Be practical, disciplined and patient, and your financial security will be assured.  Enjoy the comforts you have earned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear thinking and truth rule the moment. Make decisions with logic and fairness, setting emotion aside. Legal or professional advice may come from an expert. Speak with precision and your words will carry weight.  Integrity is your strongest asset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You inspire others with charisma and a clear plan. Take charge of a project and lead by example. An entrepreneurial opportunity may arise, so trust your instincts and act with honourable confidence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A romantic offer, an invitation or a message of love is approaching. Follow your heart and your imagination, for charm and creativity open doors. A proposal may be near. Make sure your idealism is matched by steady, sincere action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not the time for shortcuts; reliability and patience win. Finances grow slowly but securely. A dependable person enters your life.  Stick to your plan and finish what you began.  Persistence is your ally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are driven to achieve your goal quickly, and your sharp mind cuts through obstacles. Avoid rushing headlong or speaking too bluntly. News may arrive suddenly. Channel this energy with a little forethought.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adventure calls and you are itching to answer. A journey, a move or a daring new venture excites you. Enthusiasm is contagious, but be careful not to start things you cannot finish.  Hasty words can burn bridges.  In love, expect a passionate, restless encounter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gentle surprise brings emotional news. A creative idea or an offer of friendship may arrive unexpectedly.  Stay open to your intuition and playful side.  A young person could bring delight into your day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new opportunity for learning or earning appears. Approach it with diligence and a student&apos;s curiosity. Practical training or a small investment can blossom into a real asset. Good news about money or a job may arrive. Ground your dreams in solid plans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curiosity drives you, and a restless mind wants answers. Ask questions, gather information and stay vigilant. Word of something may reach you soon, but check it before you act. Guard against gossip and careless remarks, and use your quick wit to learn rather than to wound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A creative spark or an invitation to explore something new awakens your adventurous side. Follow your curiosity without fear.  Free spirits flourish today.  Messages about travel, study or a new job may come soon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trust your intuition and care for others without losing yourself in their troubles. Someone tender and perceptive, often a woman, holds out comfort when you need it most.  Listen to your dreams, for they carry wisdom.  Emotional healing is quietly taking place in your home and your heart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You balance work and home with warmth and competence, creating comfort for those you love. Financial independence grows through sensible choices and a down-to-earth attitude to spending. Take time for your body, good food and the outdoors. Generosity makes your home a haven.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You see through pretence and speak the truth without cruelty. Experience, including old sorrow, has made you wise rather than bitter. Advice from a clear-headed, independent woman proves valuable. Set firm boundaries at work and in love, and decide from facts rather than sentiment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You attract attention, lead with courage and inspire others with your warmth. A vibrant, self-assured woman could become an ally or a friend.  Own your power and passion.  Your social life and your career both shine brightly now, and your vitality is high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a need for maintaining a good budget and taking care of finances. You are juggling several demands, from bills to deadlines, and staying flexible keeps everything in motion. Prioritize, adapt to changes and do not overcommit. Balance between work and rest protects your health.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardName</name>
    <message>
        <source>Death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Judgement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Fool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Emperor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hanged Man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The High Priestess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two of Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two of Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two of Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three of Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three of Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three of Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three of Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four of Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four of Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four of Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four of Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five of Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five of Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five of Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five of Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six of Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six of Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six of Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six of Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven of Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven of Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven of Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven of Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight of Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight of Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight of Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight of Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine of Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine of Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine of Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine of Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten of Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten of Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten of Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten of Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace of Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace of Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace of Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace of Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King of Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King of Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King of Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King of Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knight of Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knight of Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knight of Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knight of Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page of Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page of Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page of Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page of Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen of Cups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen of Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen of Swords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen of Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two of Pentacles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>&apos;%1&apos; is not a number of cards for --history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--today and --history cannot be used together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [--today | --history [N] | --help | --version] [/STARTUP]
Try &apos;%1 --help&apos; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [--today | --history [N] | --help | --version] [/STARTUP]
Shows a tarot card of the day: once a day, at the time you choose, a new card
with its reading.

  --today     print the current card&apos;s name and reading, then exit;
              needs no display, draws nothing and changes nothing
  --history [N]
              print the last N cards of the day (all when N is not given),
              newest first, one &quot;YYYY-MM-DD  Card name&quot; a line, then exit;
              needs no display and changes nothing
  -h, --help  print this help, then exit
  --version   print the version, then exit
  /STARTUP    a start from the session&apos;s autostart entry: with &quot;Start at
              system tray&quot; ticked, the program starts in the notification area

Qt&apos;s own options (-platform, -style, -reverse and the like) are passed on to Qt.

Exit status: 0 on success, 1 when --today finds no card, the journal of past cards
cannot be read or there is no display,
2 for a command line that cannot be understood.
</source>
        <extracomment>The output of --help, for a terminal: keep the lines under 80 columns and the options, &quot;/STARTUP&quot; and &quot;YYYY-MM-DD&quot; as they are; %1 is the program&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a graphical display and found none (neither DISPLAY nor WAYLAND_DISPLAY is set); --today prints the card of the day without one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not open a window on the display platform &quot;%2&quot;; --today prints the card of the day without one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not open a window on the display; --today prints the card of the day without one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not open a window on the display &quot;%2&quot;; --today prints the card of the day without one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PastCardsCommand</name>
    <message>
        <source>The journal of past cards %1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No card has been recorded yet; each card of the day is recorded when it is drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: 1 line of %1 could not be read and was skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: %1 lines of %2 could not be read and were skipped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupRegistration</name>
    <message>
        <source>Error %1 opening key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1 setting key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodayCard</name>
    <message>
        <source>No card has been drawn yet; start KV Free Augurix to draw the first one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 could not be read, so the current card is unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored card &quot;%1&quot; in %2 is damaged; the next start of KV Free Augurix draws a new card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: the settings file %1 could not be read in full.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowModule</name>
    <message>
        <source>%1 cannot open its windows: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot open its windows: its module %2 was found in none of %3; reinstall the program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>augurix::AboutBox</name>
    <message>
        <source>Tarot cards are one of the ancient and most traditional forms of divination; their origin goes back to ancient Egypt. KV Free Augurix predicts your fortune for a particular day. It is simple, with an easy interface, and takes only two to five minutes: you enter the time details and the program does the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here for more info on Co-branding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>augurix::Application</name>
    <message>
        <source>Application is already running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>augurix::DbusDesktopNotifier</name>
    <message>
        <source>Show</source>
        <extracomment>The button of the card&apos;s desktop notification that brings the window up.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>augurix::HistoryWindow</name>
    <message>
        <source>%1 - History</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Past cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augurix of the Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal of past cards could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No card has been recorded yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>augurix::MainWindow</name>
    <message>
        <source>Join our tarot forum! Visit %1 now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are You Sure To Quit Augurix ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augurix of the Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Name</source>
        <extracomment>Stands in the card&apos;s place until the first card is drawn.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desc</source>
        <extracomment>Stands in the reading&apos;s place until the first card is drawn.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Augurix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let KV Free Augurix show your Lucky Tarot Card for the Day! Set the time and other display settings here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run at start-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at system tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t run at start-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Augurix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display every 24 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display every 1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co-Brand Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here for more info on co-branding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notify at Display Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <extracomment>The tip of the icon in the notification area.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>augurix::SettingsPanel</name>
    <message>
        <source>Please Enter Correct Date !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>augurix::SupportScreen</name>
    <message>
        <source>Programs like this one can only be made and kept up with your support. The best support is to visit %1 often and join its forum discussions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please visit %1 regularly and take part in its discussions and activities. Without your visits these programs cannot be kept up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a free online forum on every esoteric subject. To help develop and maintain this software, please visit it regularly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs your help: visit it regularly and join its discussions, and you help us keep up and develop more programs like this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to visit %1 now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
