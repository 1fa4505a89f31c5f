<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Card</name>
    <message>
        <source>%1, reversed</source>
        <translation>%1, à l&apos;envers</translation>
    </message>
</context>
<context>
    <name>CardDesc</name>
    <message>
        <source>This is the beginning of a new life.  Something that has run its course is ending, and the space it leaves is where your next chapter grows.  Let go of a habit, a job or a bond that no longer feeds you. The change may feel abrupt, yet it clears the ground for renewal in health and in love.</source>
        <translation>C&apos;est le début d&apos;une vie nouvelle.  Quelque chose qui a fait son temps s&apos;achève, et l&apos;espace qu&apos;il laisse est celui où grandit votre prochain chapitre.  Lâchez une habitude, un emploi ou un lien qui ne vous nourrit plus. Le changement peut sembler brutal, mais il prépare le terrain d&apos;un renouveau en santé comme en amour.</translation>
    </message>
    <message>
        <source>A season of quiet reflection is called for. Step back from the noise of other people&apos;s opinions and listen to your own counsel. Answers about your work or a relationship will come from solitude rather than from debate. A wise mentor may also appear to light a lantern on your path.</source>
        <translation>Le moment est venu d&apos;une réflexion tranquille. Éloignez-vous du bruit des opinions des autres et écoutez votre propre voix. Les réponses sur votre travail ou une relation viendront de la solitude plutôt que du débat. Un mentor avisé peut aussi surgir pour éclairer votre chemin.</translation>
    </message>
    <message>
        <source>A call you cannot ignore is sounding. Past efforts are being weighed, and you are asked to rise, forgive yourself and make a decisive choice. An old matter at work may be settled in your favour. Reconciliation with someone you had given up on is possible now.</source>
        <translation>Un appel impossible à ignorer retentit. Vos efforts passés sont pesés : relevez-vous, pardonnez-vous et faites un choix décisif. Une vieille affaire au travail peut se régler en votre faveur. Une réconciliation avec quelqu&apos;un à qui vous aviez renoncé est désormais possible.</translation>
    </message>
    <message>
        <source>Fairness and truth govern the day. Contracts, legal questions and money matters resolve according to what is deserved, so be honest in every detail. Weigh both sides before you decide. What you sow now returns to you in kind, and a balanced routine will serve your health.</source>
        <translation>L&apos;équité et la vérité gouvernent la journée. Contrats, questions juridiques et affaires d&apos;argent se règlent selon ce qui est mérité : soyez honnête dans chaque détail. Pesez les deux côtés avant de décider. Ce que vous semez revient vers vous, et une vie équilibrée profite à votre santé.</translation>
    </message>
    <message>
        <source>Your power today lies in patience rather than force.  A gentle word will tame a situation that anger would only inflame.  Trust your inner courage to face a demanding colleague or a health worry. Compassion, for others and for yourself, turns a wild moment into a loyal ally.</source>
        <translation>Votre force aujourd&apos;hui est la patience plutôt que la contrainte.  Un mot doux apaise une situation que la colère enflammerait.  Fiez-vous à votre courage intérieur face à un collègue exigeant ou à un souci de santé. La compassion, pour autrui et pour vous, fait d&apos;un moment sauvage un allié fidèle.</translation>
    </message>
    <message>
        <source>Moderation is the medicine you need. Blend opposing views at work into a middle way that everyone can accept. Avoid excess in food, drink and spending. Healing comes slowly but surely, and a relationship benefits from calm patience rather than grand gestures.</source>
        <translation>La modération est le remède qu&apos;il vous faut. Conciliez les avis opposés au travail en une voie médiane que chacun peut accepter. Évitez les excès de table, de boisson et de dépenses. La guérison vient lentement mais sûrement, et une relation gagne plus au calme qu&apos;aux grands gestes.</translation>
    </message>
    <message>
        <source>This signifies the beginning of a new journey. Step forward with an open heart and a light pack, trusting that the road will teach you what you need. A fresh job, a move or a sudden romance may appear. Be spontaneous, but glance down now and then so you do not walk off a cliff.</source>
        <translation>Voici le début d&apos;un nouveau voyage. Avancez le cœur ouvert et le sac léger, en faisant confiance à la route pour vous apprendre ce qu&apos;il faut. Un nouvel emploi, un déménagement ou une romance soudaine peut surgir. Soyez spontané, mais regardez vos pieds de temps en temps pour ne pas tomber d&apos;une falaise.</translation>
    </message>
    <message>
        <source>Victory comes through willpower and focus.  Hold the reins firmly and steer conflicting impulses in one direction.  A project at work moves ahead quickly if you stay disciplined. Travel is favoured. In matters of the heart, decide what you want and drive toward it with confidence.</source>
        <translation>La victoire vient de la volonté et de la concentration.  Tenez fermement les rênes et menez vos élans contraires dans une seule direction.  Un projet avance vite si vous restez discipliné. Les voyages sont favorisés. En amour, décidez ce que vous voulez et allez-y avec assurance.</translation>
    </message>
    <message>
        <source>Look closely at what binds you. An unhealthy attachment, a debt or a craving may be holding more power than it deserves. The chains are looser than they seem, and you can lift them off. Be wary of a tempting deal that sounds too good, and of a partner who seeks control.</source>
        <translation>Regardez de près ce qui vous lie. Un attachement malsain, une dette ou une envie a peut-être plus d&apos;emprise qu&apos;il n&apos;en mérite. Les chaînes sont plus lâches qu&apos;elles n&apos;en ont l&apos;air, et vous pouvez les ôter. Méfiez-vous d&apos;une offre trop belle et d&apos;un partenaire qui cherche à tout contrôler.</translation>
    </message>
    <message>
        <source>Structure and steady leadership are needed. Set clear rules, make a plan and keep to it. A father figure or an employer may offer firm support. Your finances improve through order and discipline. In love, protect what you have while leaving room for tenderness.</source>
        <translation>Il faut de la structure et une direction ferme. Fixez des règles claires, faites un plan et tenez-vous-y. Une figure paternelle ou un employeur peut vous soutenir fermement. Vos finances s&apos;améliorent par l&apos;ordre et la discipline. En amour, protégez ce que vous avez sans oublier la tendresse.</translation>
    </message>
    <message>
        <source>Abundance surrounds you. This is a fertile time for creative work, for growing a family or a garden, and for enjoying the comforts of home. Treat your body kindly and rest in nature. Money flows more easily when you share generously. Love feels warm and sensual.</source>
        <translation>L&apos;abondance vous entoure. C&apos;est un temps fertile pour créer, pour agrandir une famille ou un jardin, et pour goûter le confort du foyer. Soyez doux avec votre corps et reposez-vous dans la nature. L&apos;argent circule mieux quand vous partagez. L&apos;amour est chaleureux et sensuel.</translation>
    </message>
    <message>
        <source>Pause and let go of the need to push. Seeing the situation from a completely different angle reveals what hurrying never could.  A delay at work or in a relationship is not a loss but a chance to surrender old assumptions.  Sacrifice a little now and gain insight worth far more.</source>
        <translation>Faites une pause et cessez de forcer. Voir la situation sous un angle tout autre révèle ce que la hâte ne montrerait jamais.  Un retard au travail ou en amour n&apos;est pas une perte mais l&apos;occasion de lâcher de vieilles certitudes.  Sacrifiez un peu maintenant et gagnez une lucidité bien plus précieuse.</translation>
    </message>
    <message>
        <source>Seek advice from a teacher, an institution or an elder whose experience you trust. Tradition and shared values guide you today. Conventional paths in work and finance are safer now than bold experiments. A commitment such as a marriage or a formal agreement may be on the horizon.</source>
        <translation>Demandez conseil à un maître, une institution ou un aîné dont vous estimez l&apos;expérience. La tradition et les valeurs partagées vous guident aujourd&apos;hui. Les voies classiques au travail et en finances sont plus sûres que les paris audacieux. Un engagement, mariage ou accord officiel, se profile peut-être.</translation>
    </message>
    <message>
        <source>Intuition speaks louder than logic now. Keep your plans to yourself for a while and listen to dreams and quiet hunches. Hidden information is about to surface. Do not force a decision about money or romance until the veil lifts; what you sense beneath the surface is likely true.</source>
        <translation>L&apos;intuition parle plus fort que la logique. Gardez vos projets pour vous un moment et écoutez vos rêves et vos pressentiments. Une information cachée va remonter. Ne forcez aucune décision d&apos;argent ou d&apos;amour avant que le voile se lève ; ce que vous sentez sous la surface est sans doute vrai.</translation>
    </message>
    <message>
        <source>A meaningful union and an important choice stand before you. Romance or a close partnership at work is blessed with harmony and deep attraction.  Choose in line with your values, not convenience.  When heart and mind agree, the bond you form will last.</source>
        <translation>Une union profonde et un choix important se présentent. Une romance ou une étroite collaboration au travail est bénie d&apos;harmonie et d&apos;attirance.  Choisissez selon vos valeurs, non par facilité.  Quand le cœur et la raison s&apos;accordent, le lien que vous formez dure.</translation>
    </message>
    <message>
        <source>You have every tool you need to make things happen. Skill, concentration and will can turn an idea into reality today. Start that project, pitch that plan or ask for the raise. Communication flows. Just be sure your intentions are honest, for this power works both ways.</source>
        <translation>Vous avez tous les outils pour agir. Habileté, concentration et volonté peuvent aujourd&apos;hui faire d&apos;une idée une réalité. Lancez ce projet, présentez ce plan ou demandez cette augmentation. La communication circule. Veillez seulement à des intentions honnêtes, car ce pouvoir joue dans les deux sens.</translation>
    </message>
    <message>
        <source>Not everything is as it appears. Fears and illusions can distort your view, so check the facts before signing or trusting. Your dreams carry messages worth noting. Move slowly through this fog; clarity returns, and with it the confidence to walk your path again.</source>
        <translation>Tout n&apos;est pas ce qu&apos;il paraît. Peurs et illusions peuvent troubler votre regard : vérifiez les faits avant de signer ou de faire confiance. Vos rêves portent des messages à noter. Avancez lentement dans ce brouillard ; la clarté revient, et avec elle la confiance pour reprendre votre route.</translation>
    </message>
    <message>
        <source>Hope returns after a difficult stretch. Healing, inspiration and quiet faith in the future are with you. Your health recovers, and a generous spirit brings help from unexpected places. Keep your wish clear in your mind and pour your energy into it. The universe is listening.</source>
        <translation>L&apos;espoir revient après une période difficile. Guérison, inspiration et foi tranquille en l&apos;avenir vous accompagnent. Votre santé se rétablit, et un esprit généreux attire de l&apos;aide inattendue. Gardez votre vœu bien clair et mettez-y votre énergie. L&apos;univers vous écoute.</translation>
    </message>
    <message>
        <source>Joy and vitality shine on you. Projects flourish, recognition arrives and your energy is high. It is a wonderful day for children, play and celebrating with friends.  Relationships feel warm and honest.  Let yourself be seen; your optimism is contagious.</source>
        <translation>Joie et vitalité rayonnent sur vous. Les projets prospèrent, la reconnaissance arrive et votre énergie est au plus haut. C&apos;est un jour merveilleux pour les enfants, le jeu et la fête entre amis.  Les relations sont chaleureuses et sincères.  Montrez-vous ; votre optimisme est contagieux.</translation>
    </message>
    <message>
        <source>Sudden upheaval shakes a structure built on weak foundations. A revelation, a quarrel or an unexpected change at work may arrive like lightning. Do not cling to what is already falling. Once the dust settles, you will see the truth clearly and build something sturdier in its place.</source>
        <translation>Un bouleversement soudain ébranle un édifice aux fondations fragiles. Une révélation, une dispute ou un changement inattendu au travail peut frapper comme la foudre. Ne vous accrochez pas à ce qui tombe déjà. Une fois la poussière retombée, vous verrez clair et bâtirez plus solide à la place.</translation>
    </message>
    <message>
        <source>A cycle reaches its fulfilling completion. Goals are achieved, a course is finished and you can enjoy a well-earned sense of wholeness. Travel abroad or wider recognition is possible. Celebrate, then prepare for the next stage, because every ending here opens a larger door.</source>
        <translation>Un cycle s&apos;achève et s&apos;accomplit. Les buts sont atteints, un parcours se termine, et vous goûtez un sentiment de plénitude bien mérité. Un voyage à l&apos;étranger ou une reconnaissance plus large est possible. Célébrez, puis préparez l&apos;étape suivante, car chaque fin ouvre ici une porte plus grande.</translation>
    </message>
    <message>
        <source>The wheel is turning, and luck is moving your way. Fate brings a change of circumstances you did not plan.  Seize the opportunity when it appears, for cycles rise and fall.  Money and career can take a sudden upward swing. Remember that nothing stays the same for long.</source>
        <translation>La roue tourne, et la chance vient vers vous. Le destin apporte un changement que vous n&apos;aviez pas prévu.  Saisissez l&apos;occasion quand elle se présente, car tout monte et descend.  L&apos;argent et la carrière peuvent connaître un soudain essor. Souvenez-vous que rien ne reste longtemps pareil.</translation>
    </message>
    <message>
        <source>A partnership founded on mutual attraction and respect is forming. This could be a romance, a reconciliation or a business alliance between equals. Open your heart and meet the other person halfway. A simple toast may seal a lasting bond.</source>
        <translation>Un lien fondé sur l&apos;attirance et le respect mutuels se forme. Ce peut être une romance, une réconciliation ou une alliance d&apos;affaires entre égaux. Ouvrez votre cœur et faites la moitié du chemin. Un simple toast peut sceller un lien durable.</translation>
    </message>
    <message>
        <source>You are stuck between two options and have been avoiding the choice. Blindfolding yourself will not make the dilemma disappear. Gather the facts and consult your heart as well as your head. A stalemate with a colleague or partner ends once you decide.</source>
        <translation>Vous êtes coincé entre deux options et vous évitez de choisir. Vous bander les yeux ne fera pas disparaître le dilemme. Rassemblez les faits et consultez votre cœur autant que votre tête. L&apos;impasse avec un collègue ou un partenaire prend fin dès que vous décidez.</translation>
    </message>
    <message>
        <source>The world lies before you and you hold it in your hand. Consider expanding your business, studying abroad or taking a bold step beyond your comfort zone.  Progress depends on choosing a direction.  Your ambition is ready to travel.</source>
        <translation>Le monde s&apos;étend devant vous et vous le tenez en main. Pensez à développer votre activité, à étudier à l&apos;étranger ou à sortir hardiment de votre zone de confort.  Le progrès dépend du choix d&apos;une direction.  Votre ambition est prête à voyager.</translation>
    </message>
    <message>
        <source>Friendship brings happiness. A gathering, a wedding or a reunion with close companions lifts your spirits. Share good news freely and accept invitations. Creative collaboration thrives, and your social circle may introduce you to a helpful contact or a new romance.</source>
        <translation>L&apos;amitié rend heureux. Une fête, un mariage ou des retrouvailles avec des proches vous remontent le moral. Partagez les bonnes nouvelles et acceptez les invitations. La création à plusieurs s&apos;épanouit, et votre cercle peut vous présenter un contact utile ou un nouvel amour.</translation>
    </message>
    <message>
        <source>Your expertise is noticed by people who matter. Collaboration on a project produces results beyond what you could achieve alone, so listen to the input of others. Careful planning now lays a solid foundation for future income.</source>
        <translation>Votre savoir-faire est remarqué par ceux qui comptent. Travailler à plusieurs sur un projet donne plus que ce que vous feriez seul : écoutez l&apos;avis des autres. Une planification soignée pose une base solide pour vos revenus futurs.</translation>
    </message>
    <message>
        <source>Heartache or a painful truth may cut deep today. A disappointment in love, a harsh word or grief demands acknowledgment. Do not hide from the pain; let tears clear the air.  Honest words heal faster than silence.  Sorrow passes, and understanding grows from it.</source>
        <translation>Un chagrin ou une vérité douloureuse peut vous blesser profondément. Une déception amoureuse, un mot dur ou un deuil demande à être reconnu. Ne fuyez pas la douleur ; laissez vos larmes dissiper l&apos;orage.  Les mots sincères guérissent mieux que le silence.  La peine passe, et la compréhension en naît.</translation>
    </message>
    <message>
        <source>Your ships are coming in. Efforts you made earlier begin to show results, and expansion into new territory looks promising. Look beyond your horizon and prepare for trade, travel or foreign contacts. Foresight will reward you generously.</source>
        <translation>Vos navires arrivent au port. Les efforts passés commencent à porter leurs fruits, et s&apos;étendre vers de nouveaux territoires s&apos;annonce prometteur. Regardez au-delà de l&apos;horizon et préparez commerce, voyage ou contacts à l&apos;étranger. La prévoyance sera bien récompensée.</translation>
    </message>
    <message>
        <source>Apathy can make you miss what is being offered. You may be brooding over what you lack while a new chance waits within reach. Take time to meditate, then look up. Do not refuse a gift or an invitation out of boredom.</source>
        <translation>L&apos;apathie peut vous faire manquer ce qu&apos;on vous offre. Vous ruminez peut-être ce qui vous manque alors qu&apos;une chance attend à portée de main. Prenez le temps de méditer, puis levez les yeux. Ne refusez pas un cadeau ou une invitation par ennui.</translation>
    </message>
    <message>
        <source>You are holding tightly to money, possessions or control. Saving is wise, but clutching too hard blocks new opportunities and closeness with others.  Ask whether security has turned into fear.  Loosen your grip a little, and spend on what truly nourishes you.</source>
        <translation>Vous tenez fermement à votre argent, vos biens ou votre contrôle. Épargner est sage, mais trop serrer ferme la porte aux occasions et aux autres.  Demandez-vous si la sécurité est devenue peur.  Desserrez un peu la main et dépensez pour ce qui vous nourrit vraiment.</translation>
    </message>
    <message>
        <source>Rest and recovery are essential now. Withdraw from conflict, sleep well and give your mind a chance to recharge. A short retreat restores your strength. Decisions can wait until you are calm.</source>
        <translation>Le repos et la récupération sont essentiels. Retirez-vous des conflits, dormez bien et laissez votre esprit se ressourcer. Une courte retraite vous rend vos forces. Les décisions peuvent attendre que vous soyez calme.</translation>
    </message>
    <message>
        <source>A milestone such as an engagement, a housewarming or the completion of a project brings joy to family and friends. Stability at home gives you a firm base.  Enjoy the festivities; you have earned them.</source>
        <translation>Une étape comme des fiançailles, une pendaison de crémaillère ou un projet achevé réjouit famille et amis. La stabilité du foyer vous donne une base ferme.  Profitez de la fête ; vous l&apos;avez méritée.</translation>
    </message>
    <message>
        <source>Regret may cloud your vision. You are focusing on what has spilled while two full cups still stand behind you. Allow yourself to mourn, then turn around. Forgiveness, of yourself or someone else, opens the bridge back toward happiness.</source>
        <translation>Le regret peut voiler votre regard. Vous fixez ce qui s&apos;est renversé alors que deux coupes pleines se tiennent derrière vous. Autorisez-vous à pleurer, puis retournez-vous. Le pardon, envers vous-même ou autrui, rouvre le pont vers le bonheur.</translation>
    </message>
    <message>
        <source>Hard times, financial worry or feelings of isolation may test you. Do not be too proud to ask for help, for the light in the window is closer than you think. Watch your health in cold weather. A friend turns hardship into endurance.</source>
        <translation>Temps durs, soucis d&apos;argent ou sentiment d&apos;isolement peuvent vous éprouver. Ne soyez pas trop fier pour demander de l&apos;aide, car la lumière à la fenêtre est plus proche que vous ne croyez. Ménagez votre santé par temps froid. Un ami change l&apos;épreuve en endurance.</translation>
    </message>
    <message>
        <source>A conflict may leave winners who feel like losers. Ask whether this battle is worth what it costs you in trust and goodwill. Avoid gossip and underhanded tactics at work. Sometimes walking away is the stronger move.  Choose your fights wisely today.</source>
        <translation>Un conflit peut laisser des vainqueurs qui se sentent perdants. Ce combat vaut-il ce qu&apos;il vous coûte en confiance et en bienveillance ? Évitez les ragots et les coups bas au travail. Parfois, partir est le geste le plus fort.  Choisissez vos combats avec sagesse.</translation>
    </message>
    <message>
        <source>Colleagues may clash, ideas may collide and everyone wants to be heard. Treat the rivalry as healthy sport that sharpens your skills rather than as a war. Keep your temper, find a common goal, and the scuffle becomes progress.</source>
        <translation>Des collègues s&apos;affrontent, les idées se heurtent et chacun veut être entendu. Voyez la rivalité comme un sport sain qui affûte vos talents, non comme une guerre. Gardez votre calme, trouvez un but commun, et la mêlée devient progrès.</translation>
    </message>
    <message>
        <source>Sweet memories and innocent pleasures return. A childhood friend, a nostalgic place or a simple kindness warms your heart.  Playfulness heals.  A gift or a visit from someone dear may come your way.</source>
        <translation>Les doux souvenirs et les plaisirs simples reviennent. Un ami d&apos;enfance, un lieu cher ou une gentillesse vous réchauffe le cœur.  Le jeu guérit.  Un cadeau ou la visite d&apos;un être cher peut vous arriver.</translation>
    </message>
    <message>
        <source>Generosity flows in both directions. You may be in a position to give help, or you may receive a loan, a gift or fair payment. Balance giving and taking so that nobody feels indebted. Your finances steady.</source>
        <translation>La générosité circule dans les deux sens. Vous pouvez aider, ou recevoir un prêt, un cadeau ou un juste salaire. Équilibrez donner et recevoir pour que personne ne se sente redevable. Vos finances se stabilisent.</translation>
    </message>
    <message>
        <source>You are moving away from troubled waters toward calmer shores. A transition, perhaps a journey or a change of job, brings relief even if it feels bittersweet. Leave behind what weighs you down. Peace of mind is on the way.</source>
        <translation>Vous quittez les eaux troubles pour des rives plus calmes. Une transition, voyage ou changement d&apos;emploi, apporte un soulagement même s&apos;il est doux-amer. Laissez derrière vous ce qui vous pèse. La paix de l&apos;esprit est en route.</translation>
    </message>
    <message>
        <source>Public recognition is yours. Your hard work is acknowledged and others look to you with admiration. A promotion, a win or praise may arrive.  Accept the applause with grace.  Confidence is attractive now, and your reputation opens new doors.</source>
        <translation>La reconnaissance publique est à vous. Votre travail est salué et les autres vous admirent. Une promotion, une victoire ou des éloges peuvent arriver.  Accueillez les applaudissements avec grâce.  L&apos;assurance séduit, et votre réputation ouvre de nouvelles portes.</translation>
    </message>
    <message>
        <source>Many choices shimmer before you, but some are only illusions. Daydreams and wishful thinking can distract you from what is real. Sort fantasy from fact before committing money or emotion. Pick one goal and pursue it.</source>
        <translation>Bien des choix scintillent devant vous, mais certains ne sont qu&apos;illusions. Rêveries et vœux pieux peuvent vous détourner du réel. Séparez le rêve des faits avant d&apos;engager argent ou sentiments. Choisissez un but et poursuivez-le.</translation>
    </message>
    <message>
        <source>Patience is required as your investment matures. You have planted seeds in work or finance, and now is the time to assess progress rather than harvest. A long-term view brings rewards, so do not dig up the garden too soon.</source>
        <translation>Il faut de la patience pendant que votre investissement mûrit. Vous avez semé au travail ou en finances ; c&apos;est le moment d&apos;évaluer, pas de récolter. Une vue à long terme paie, alors ne retournez pas le jardin trop tôt.</translation>
    </message>
    <message>
        <source>Be alert to deception or hidden agendas. Someone may be trying to get away with something, or you may be tempted to cut corners. Strategy is useful, but honesty protects you best. Keep important documents and passwords safe.</source>
        <translation>Méfiez-vous de la tromperie et des intentions cachées. Quelqu&apos;un veut peut-être s&apos;en tirer à bon compte, ou vous êtes tenté de tricher. La stratégie est utile, mais l&apos;honnêteté vous protège mieux. Gardez en lieu sûr papiers et mots de passe.</translation>
    </message>
    <message>
        <source>You must stand your ground. Others challenge your position, but you hold the higher ground and can defend it. Stay firm in your convictions. Perseverance wins the day, so do not back down from a fight worth having.</source>
        <translation>Vous devez tenir bon. D&apos;autres contestent votre position, mais vous dominez le terrain et pouvez la défendre. Restez ferme dans vos convictions. La persévérance l&apos;emporte : ne reculez pas devant un combat qui en vaut la peine.</translation>
    </message>
    <message>
        <source>It is time to walk away from something that no longer fulfils you. Even if it looks successful from outside, your heart seeks deeper meaning.  Leaving takes courage.  A change of direction in work or love leads you toward what truly matters.</source>
        <translation>Il est temps de quitter ce qui ne vous comble plus. Même si cela semble réussi vu de l&apos;extérieur, votre cœur cherche un sens plus profond.  Partir demande du courage.  Un changement de cap au travail ou en amour vous mène vers l&apos;essentiel.</translation>
    </message>
    <message>
        <source>Diligence pays off. Focus on mastering a skill, improving details and working steadily. Study, training or an apprenticeship brings future rewards. The income your dedication produces grows with your expertise.</source>
        <translation>L&apos;application paie. Concentrez-vous sur la maîtrise d&apos;un savoir-faire, le soin du détail et un travail régulier. Études, formation ou apprentissage préparent de futures récompenses. Vos revenus grandissent avec votre expertise.</translation>
    </message>
    <message>
        <source>You feel trapped, yet the bindings are mostly in your mind. Fear and self-doubt make options seem invisible. Look around; the way out is nearer than you think. Ask for help, challenge negative thoughts and step free.</source>
        <translation>Vous vous sentez piégé, mais les liens sont surtout dans votre tête. La peur et le doute vous cachent les issues. Regardez autour de vous ; la sortie est plus proche que vous ne pensez. Demandez de l&apos;aide, défiez vos idées noires et libérez-vous.</translation>
    </message>
    <message>
        <source>Things move quickly now. Messages and rapid developments bring news you have been waiting for. Act promptly, because opportunities fly past.  Momentum is on your side.  A long-distance romance or business deal may suddenly accelerate.</source>
        <translation>Tout va vite. Messages et évolutions rapides apportent les nouvelles que vous attendiez. Agissez sans tarder, car les occasions filent.  L&apos;élan est de votre côté.  Une romance ou une affaire à distance peut soudain s&apos;accélérer.</translation>
    </message>
    <message>
        <source>This is the wish card. What you hoped for may come true, whether comfort, love or a rewarding job. Enjoy your good fortune, share it with others, and beware only of overindulgence in food or drink.</source>
        <translation>C&apos;est la carte des vœux. Ce que vous espériez peut se réaliser, confort, amour ou travail gratifiant. Profitez de votre chance, partagez-la, et gardez-vous seulement des excès de table ou de boisson.</translation>
    </message>
    <message>
        <source>Your discipline has paid off, and you can enjoy financial security and the fruits of your labour. Treat yourself to something beautiful. Solitude feels rich rather than lonely, and self-assurance draws admirers.</source>
        <translation>Votre discipline a payé : vous jouissez d&apos;une sécurité financière et des fruits de votre travail. Offrez-vous quelque chose de beau. La solitude paraît riche plutôt que triste, et votre assurance attire l&apos;admiration.</translation>
    </message>
    <message>
        <source>Anxiety and sleepless nights may trouble you. Most of the worry lives in your imagination, which exaggerates every fear. Talk to someone you trust and write down your thoughts.  Rest and gentle care for your health help a great deal.  Dawn always follows the darkest hour.</source>
        <translation>L&apos;angoisse et les nuits blanches peuvent vous tourmenter. L&apos;essentiel du souci vit dans votre imagination, qui grossit chaque peur. Parlez à une personne de confiance et écrivez vos pensées.  Le repos et des soins attentifs à votre santé aident beaucoup.  L&apos;aube suit toujours l&apos;heure la plus sombre.</translation>
    </message>
    <message>
        <source>You are weary but nearly at the finish line. Past battles have made you cautious, yet resilience carries you through this final test. Guard your boundaries. One last push in your job or your love life secures what you have fought for.</source>
        <translation>Vous êtes las mais presque à l&apos;arrivée. Les combats passés vous ont rendu prudent, pourtant votre endurance vous porte à travers cette dernière épreuve. Protégez vos limites. Un dernier effort au travail ou en amour assure ce pour quoi vous vous êtes battu.</translation>
    </message>
    <message>
        <source>Love, peace and happiness at home reach a high point. A rainbow of contentment arches over relationships and children. This is the happy ending you dreamed of; cherish it and share your gratitude openly.</source>
        <translation>L&apos;amour, la paix et le bonheur au foyer atteignent un sommet. Un arc-en-ciel de contentement s&apos;étend sur les relations et les enfants. C&apos;est la fin heureuse dont vous rêviez ; chérissez-la et exprimez votre gratitude.</translation>
    </message>
    <message>
        <source>Lasting wealth and family legacy come into focus. Inheritance, property and long-term security are highlighted. Traditions passed down through generations give your life stability.  Plan for the future with care.  Your success will benefit those you love for years.</source>
        <translation>La richesse durable et l&apos;héritage familial passent au premier plan. Succession, patrimoine et sécurité à long terme sont mis en avant. Les traditions transmises donnent de la stabilité à votre vie.  Préparez l&apos;avenir avec soin.  Votre réussite profitera longtemps à ceux que vous aimez.</translation>
    </message>
    <message>
        <source>A painful ending has reached its lowest point, and it cannot get worse from here. A betrayal or a defeat may leave you exhausted. Accept that this chapter is over. Recovery begins the moment you stop fighting what is finished.</source>
        <translation>Une fin douloureuse a touché le fond, et rien ne peut plus empirer. Une trahison ou une défaite peut vous laisser épuisé. Acceptez que ce chapitre soit clos. La guérison commence dès que vous cessez de lutter contre ce qui est fini.</translation>
    </message>
    <message>
        <source>You are carrying too much. Responsibilities pile up until the burden slows you down and harms your health. Delegate and put down what is not yours to carry. Success is close, but it should not cost you your close relationships.</source>
        <translation>Vous portez trop. Les responsabilités s&apos;entassent jusqu&apos;à vous ralentir et nuire à votre santé. Déléguez et posez ce qui n&apos;est pas à vous. Le succès est proche, mais il ne doit pas vous coûter vos liens les plus chers.</translation>
    </message>
    <message>
        <source>A new flow of love overflows from your heart. This marks a fresh romance, deep friendship, a birth or a spiritual awakening. Open yourself to feeling. Kindness you offer returns to you multiplied.</source>
        <translation>Un nouveau flot d&apos;amour déborde de votre cœur. Il annonce une romance, une amitié profonde, une naissance ou un éveil spirituel. Ouvrez-vous à vos émotions. La bonté que vous offrez vous revient multipliée.</translation>
    </message>
    <message>
        <source>A golden opportunity for prosperity appears. A new job, an investment or a business idea could lay the foundation for lasting wealth.  Be practical and ground your plans.  Health improves through sound habits. The seed you plant today can grow into something substantial.</source>
        <translation>Une occasion en or de prospérer apparaît. Un nouvel emploi, un placement ou une idée d&apos;affaires peut poser les bases d&apos;une richesse durable.  Soyez pratique et ancrez vos projets.  Les bonnes habitudes améliorent votre santé. La graine plantée aujourd&apos;hui peut devenir quelque chose de grand.</translation>
    </message>
    <message>
        <source>Mental clarity cuts through confusion. A breakthrough idea, a truth revealed or a decisive victory is yours. Trust your intellect. This is an excellent moment to start a study, sign an agreement or argue your case.</source>
        <translation>La clarté d&apos;esprit tranche la confusion. Une idée décisive, une vérité révélée ou une victoire nette est à vous. Fiez-vous à votre intelligence. C&apos;est le moment d&apos;entamer des études, de signer un accord ou de plaider votre cause.</translation>
    </message>
    <message>
        <source>A spark of inspiration ignites new enthusiasm. Creative energy is bursting forth, and a fresh venture wants to be born. Act on your idea while the fire is hot instead of waiting for perfect conditions. Romance and ambition both receive a vigorous boost, and your body feels strong.</source>
        <translation>Une étincelle d&apos;inspiration allume un nouvel enthousiasme. L&apos;énergie créatrice jaillit, et une entreprise nouvelle veut naître. Agissez pendant que le feu est vif au lieu d&apos;attendre des conditions parfaites. L&apos;amour et l&apos;ambition reçoivent un élan vigoureux, et vous vous sentez fort.</translation>
    </message>
    <message>
        <source>You stay calm amid turbulent seas, and others lean on your diplomacy. Counsel from a kind, mature man steadies a shaky situation. Keep your feelings under control without suppressing them, and your compassion will earn deep respect at work and at home.</source>
        <translation>Vous restez calme en mer agitée, et les autres s&apos;appuient sur votre diplomatie. Le conseil d&apos;un homme bon et mûr apaise une situation fragile. Maîtrisez vos émotions sans les étouffer, et votre compassion vous vaudra un profond respect au travail et chez vous.</translation>
    </message>
    <message>
        <source>You have the business sense to make wealth grow and the generosity to share it. Backing from a reliable, prosperous man is possible. Be practical, disciplined and patient, and your financial security will be assured.  Enjoy the comforts you have earned.</source>
        <translation>Vous avez le sens des affaires pour faire fructifier vos biens et la générosité de les partager. L&apos;appui d&apos;un homme fiable et prospère est possible. Soyez pratique, discipliné et patient, et votre sécurité financière sera assurée.  Profitez du confort que vous avez gagné.</translation>
    </message>
    <message>
        <source>Clear thinking and truth rule the moment. Make decisions with logic and fairness, setting emotion aside. Legal or professional advice may come from an expert. Speak with precision and your words will carry weight.  Integrity is your strongest asset.</source>
        <translation>La pensée claire et la vérité dominent le moment. Décidez avec logique et équité, en laissant l&apos;émotion de côté. Un conseil juridique ou professionnel peut venir d&apos;un expert. Parlez avec précision et vos mots porteront.  L&apos;intégrité est votre meilleur atout.</translation>
    </message>
    <message>
        <source>You inspire others with charisma and a clear plan. Take charge of a project and lead by example. An entrepreneurial opportunity may arise, so trust your instincts and act with honourable confidence.</source>
        <translation>Vous inspirez les autres par votre charisme et un plan clair. Prenez un projet en main et montrez l&apos;exemple. Une occasion d&apos;entreprendre peut surgir : fiez-vous à votre instinct et agissez avec une assurance honorable.</translation>
    </message>
    <message>
        <source>A romantic offer, an invitation or a message of love is approaching. Follow your heart and your imagination, for charm and creativity open doors. A proposal may be near. Make sure your idealism is matched by steady, sincere action.</source>
        <translation>Une offre romantique, une invitation ou un message d&apos;amour approche. Suivez votre cœur et votre imagination, car le charme et la créativité ouvrent des portes. Une demande est peut-être proche. Que votre idéalisme s&apos;accompagne d&apos;actes sincères et constants.</translation>
    </message>
    <message>
        <source>This is not the time for shortcuts; reliability and patience win. Finances grow slowly but securely. A dependable person enters your life.  Stick to your plan and finish what you began.  Persistence is your ally.</source>
        <translation>Pas de raccourcis ; fiabilité et patience l&apos;emportent. Les finances croissent lentement mais sûrement. Une personne fiable entre dans votre vie.  Suivez votre plan et finissez ce que vous avez commencé.  La persévérance est votre alliée.</translation>
    </message>
    <message>
        <source>You are driven to achieve your goal quickly, and your sharp mind cuts through obstacles. Avoid rushing headlong or speaking too bluntly. News may arrive suddenly. Channel this energy with a little forethought.</source>
        <translation>Vous voulez atteindre votre but vite, et votre esprit vif tranche les obstacles. Évitez de foncer tête baissée ou de parler trop durement. Des nouvelles peuvent tomber soudain. Canalisez cette énergie avec un peu de prévoyance.</translation>
    </message>
    <message>
        <source>Adventure calls and you are itching to answer. A journey, a move or a daring new venture excites you. Enthusiasm is contagious, but be careful not to start things you cannot finish.  Hasty words can burn bridges.  In love, expect a passionate, restless encounter.</source>
        <translation>L&apos;aventure appelle et vous brûlez d&apos;y répondre. Un voyage, un déménagement ou une entreprise audacieuse vous exalte. L&apos;enthousiasme est contagieux, mais ne commencez rien que vous ne pourrez finir.  Les mots hâtifs peuvent couper les ponts.  En amour, une rencontre passionnée et fébrile s&apos;annonce.</translation>
    </message>
    <message>
        <source>A gentle surprise brings emotional news. A creative idea or an offer of friendship may arrive unexpectedly.  Stay open to your intuition and playful side.  A young person could bring delight into your day.</source>
        <translation>Une douce surprise apporte une nouvelle émouvante. Une idée créative ou une offre d&apos;amitié peut arriver sans prévenir.  Restez ouvert à votre intuition et à votre côté joueur.  Une jeune personne peut égayer votre journée.</translation>
    </message>
    <message>
        <source>A new opportunity for learning or earning appears. Approach it with diligence and a student&apos;s curiosity. Practical training or a small investment can blossom into a real asset. Good news about money or a job may arrive. Ground your dreams in solid plans.</source>
        <translation>Une nouvelle occasion d&apos;apprendre ou de gagner apparaît. Abordez-la avec sérieux et la curiosité d&apos;un élève. Une formation pratique ou un petit placement peut devenir un vrai atout. De bonnes nouvelles d&apos;argent ou de travail peuvent arriver. Ancrez vos rêves dans des plans solides.</translation>
    </message>
    <message>
        <source>Curiosity drives you, and a restless mind wants answers. Ask questions, gather information and stay vigilant. Word of something may reach you soon, but check it before you act. Guard against gossip and careless remarks, and use your quick wit to learn rather than to wound.</source>
        <translation>La curiosité vous pousse, et un esprit agité veut des réponses. Posez des questions, rassemblez des informations et restez vigilant. Une nouvelle peut vite vous parvenir, mais vérifiez-la avant d&apos;agir. Méfiez-vous des ragots et des remarques légères, et usez de votre vivacité pour apprendre, non pour blesser.</translation>
    </message>
    <message>
        <source>A creative spark or an invitation to explore something new awakens your adventurous side. Follow your curiosity without fear.  Free spirits flourish today.  Messages about travel, study or a new job may come soon.</source>
        <translation>Une étincelle créative ou une invitation à explorer éveille votre goût de l&apos;aventure. Suivez votre curiosité sans crainte.  Les esprits libres s&apos;épanouissent aujourd&apos;hui.  Des nouvelles de voyage, d&apos;études ou d&apos;emploi peuvent venir bientôt.</translation>
    </message>
    <message>
        <source>Trust your intuition and care for others without losing yourself in their troubles. Someone tender and perceptive, often a woman, holds out comfort when you need it most.  Listen to your dreams, for they carry wisdom.  Emotional healing is quietly taking place in your home and your heart.</source>
        <translation>Fiez-vous à votre intuition et prenez soin des autres sans vous perdre dans leurs peines. Une personne tendre et perspicace, souvent une femme, vous tend du réconfort quand vous en avez le plus besoin.  Écoutez vos rêves, ils portent une sagesse.  Une guérison affective s&apos;opère en silence dans votre foyer et votre cœur.</translation>
    </message>
    <message>
        <source>You balance work and home with warmth and competence, creating comfort for those you love. Financial independence grows through sensible choices and a down-to-earth attitude to spending. Take time for your body, good food and the outdoors. Generosity makes your home a haven.</source>
        <translation>Vous conciliez travail et foyer avec chaleur et compétence, créant du confort pour ceux que vous aimez. L&apos;indépendance financière grandit grâce à des choix sensés et un rapport concret à la dépense. Prenez du temps pour votre corps, la bonne cuisine et le grand air. La générosité fait de votre foyer un refuge.</translation>
    </message>
    <message>
        <source>You see through pretence and speak the truth without cruelty. Experience, including old sorrow, has made you wise rather than bitter. Advice from a clear-headed, independent woman proves valuable. Set firm boundaries at work and in love, and decide from facts rather than sentiment.</source>
        <translation>Vous voyez à travers les faux-semblants et dites la vérité sans cruauté. L&apos;expérience, même un vieux chagrin, vous a rendu sage plutôt qu&apos;amer. Le conseil d&apos;une femme lucide et indépendante se révèle précieux. Posez des limites fermes au travail et en amour, et décidez selon les faits plutôt que les sentiments.</translation>
    </message>
    <message>
        <source>You attract attention, lead with courage and inspire others with your warmth. A vibrant, self-assured woman could become an ally or a friend.  Own your power and passion.  Your social life and your career both shine brightly now, and your vitality is high.</source>
        <translation>Vous attirez l&apos;attention, menez avec courage et inspirez par votre chaleur. Une femme vive et sûre d&apos;elle peut devenir une alliée ou une amie.  Assumez votre pouvoir et votre passion.  Votre vie sociale et votre carrière brillent, et votre vitalité est au plus haut.</translation>
    </message>
    <message>
        <source>There is a need for maintaining a good budget and taking care of finances. You are juggling several demands, from bills to deadlines, and staying flexible keeps everything in motion. Prioritize, adapt to changes and do not overcommit. Balance between work and rest protects your health.</source>
        <translation>Il faut tenir un bon budget et prendre soin de vos finances. Vous jonglez avec plusieurs demandes, des factures aux échéances, et votre souplesse maintient tout en mouvement. Établissez des priorités, adaptez-vous et ne vous surchargez pas. L&apos;équilibre entre travail et repos protège votre santé.</translation>
    </message>
</context>
<context>
    <name>CardDescReversed</name>
    <message>
        <source>Change is knocking, yet you are holding the door shut.  Clinging to a role, a routine or a bond that has run its course only drags out the ending and keeps you stuck. Notice where fear of loss is stopping you. Release it gently, and the renewal you have been postponing can finally begin.</source>
        <translation>Le changement frappe à la porte, mais vous la tenez fermée.  S&apos;accrocher à un rôle, une routine ou un lien qui a fait son temps ne fait que prolonger la fin et vous bloquer. Voyez où la peur de perdre vous retient. Lâchez-la doucement, et le renouveau que vous repoussez pourra enfin commencer.</translation>
    </message>
    <message>
        <source>Solitude has turned into isolation. You may have withdrawn so far that loved ones feel shut out, or you may dodge the quiet reflection you need by staying busy. Reach out to one trusted person today. Balance time alone with company, and your inner voice grows clearer again.</source>
        <translation>La solitude est devenue isolement. Vous vous êtes peut-être tant retiré que vos proches se sentent exclus, ou vous fuyez la réflexion nécessaire en restant occupé. Tendez la main à une personne de confiance aujourd&apos;hui. Alternez solitude et compagnie, et votre voix intérieure redevient claire.</translation>
    </message>
    <message>
        <source>Self-doubt drowns out the call. You may judge yourself too harshly or refuse to learn from an old mistake, so the same lesson keeps returning. At work, a decision is delayed while you hesitate. Forgive yourself first; the fresh start is waiting for your answer.</source>
        <translation>Le doute couvre l&apos;appel. Vous vous jugez peut-être trop durement ou refusez de tirer la leçon d&apos;une vieille erreur, et la même leçon revient. Au travail, une décision traîne pendant que vous hésitez. Pardonnez-vous d&apos;abord ; le nouveau départ attend votre réponse.</translation>
    </message>
    <message>
        <source>Something is out of balance. An unfair decision, a dispute over money or a delay in a legal matter may frustrate you. Look honestly at your own part too, for avoiding responsibility only prolongs the trouble. Check every document twice and insist calmly on what is fair.</source>
        <translation>Quelque chose est déséquilibré. Une décision injuste, un litige d&apos;argent ou un retard dans une affaire juridique peut vous contrarier. Regardez aussi honnêtement votre part, car fuir ses responsabilités prolonge les ennuis. Vérifiez chaque document deux fois et réclamez calmement ce qui est juste.</translation>
    </message>
    <message>
        <source>Your inner fire burns low today. Self-doubt or fatigue may tempt you to give in, or frustration may flare into harsh words you regret.  Rebuild your confidence from within.  Your health asks for gentleness. Courage is still there, quietly waiting for you to call on it again.</source>
        <translation>Votre feu intérieur brûle faiblement aujourd&apos;hui. Le doute ou la fatigue vous pousse à céder, ou la frustration éclate en mots durs que vous regrettez.  Reconstruisez votre confiance de l&apos;intérieur.  Votre santé demande de la douceur. Le courage est toujours là, il attend que vous l&apos;appeliez.</translation>
    </message>
    <message>
        <source>Balance has slipped. Excess in work, food, spending or arguments pulls you off centre, and haste makes things worse. A clash at home or at work comes from mixing what will not blend. Step back, realign your priorities and let healing return at its own slow pace.</source>
        <translation>L&apos;équilibre s&apos;est rompu. L&apos;excès de travail, de nourriture, de dépenses ou de disputes vous décentre, et la hâte aggrave tout. Un heurt à la maison ou au travail vient de mêler ce qui ne se mêle pas. Prenez du recul, revoyez vos priorités et laissez la guérison revenir à son rythme.</translation>
    </message>
    <message>
        <source>A leap taken without looking could land you in trouble, or fear may keep you at the edge when it is time to jump. Check the details before you sign, spend or travel. Naive trust can be exploited now. Find the middle ground between recklessness and hesitation, then take one careful step.</source>
        <translation>Un saut sans regarder peut vous attirer des ennuis, ou la peur vous retient au bord quand il faut sauter. Vérifiez les détails avant de signer, de dépenser ou de voyager. Une confiance naïve peut être exploitée. Trouvez le juste milieu entre témérité et hésitation, puis faites un pas prudent.</translation>
    </message>
    <message>
        <source>The reins are slipping. Scattered goals or clashing desires pull you in different directions, and progress stalls.  Anger or forcing your way may backfire at work and in love.  Stop and ask where you really want to go. Once your will is gathered again, the road opens before you.</source>
        <translation>Les rênes vous échappent. Des buts dispersés ou des désirs contraires vous tirent de tous côtés, et l&apos;élan s&apos;arrête.  La colère ou le passage en force peut se retourner contre vous.  Arrêtez-vous et demandez-vous où vous voulez vraiment aller. Votre volonté rassemblée, la route s&apos;ouvre devant vous.</translation>
    </message>
    <message>
        <source>Release is within reach. You begin to see an unhealthy habit, a debt or a controlling bond for what it is, and you find the strength to step away. Old cravings may tug once more before they let go. Face your shadow honestly and reclaim your power, one choice at a time.</source>
        <translation>La libération est à portée. Vous voyez une habitude malsaine, une dette ou un lien dominateur pour ce qu&apos;il est, et trouvez la force de vous en éloigner. De vieilles envies tirent peut-être encore avant de lâcher. Regardez votre ombre en face et reprenez votre pouvoir, un choix après l&apos;autre.</translation>
    </message>
    <message>
        <source>Authority has turned rigid or has gone missing. A boss or a parent may be too controlling, or you may lack the discipline to keep your own plan. Order collapses without care, and money slips away. Lead with fairness rather than force, and build a structure that can bend.</source>
        <translation>L&apos;autorité s&apos;est raidie ou a disparu. Un chef ou un parent contrôle peut-être trop, ou vous manquez de discipline pour tenir votre propre plan. Sans soin, l&apos;ordre s&apos;effondre et l&apos;argent file. Dirigez avec équité plutôt qu&apos;avec force, et bâtissez une structure qui sait plier.</translation>
    </message>
    <message>
        <source>Your creative well feels dry. You may give so much care to others that you neglect yourself, or lean on someone else for comfort you could give yourself. Spending can run ahead of income. Return to nature, nourish your body, and abundance will start to flow again.</source>
        <translation>Votre source créative semble tarie. Vous donnez peut-être tant aux autres que vous vous négligez, ou attendez d&apos;autrui un réconfort que vous pourriez vous offrir. Les dépenses peuvent dépasser les revenus. Retournez à la nature, nourrissez votre corps, et l&apos;abondance reviendra.</translation>
    </message>
    <message>
        <source>You are stalling without gaining anything from the wait. Resisting a needed pause, or prolonging one out of indecision, keeps you hanging in place.  A sacrifice you keep making may no longer serve anyone.  Be honest about what you avoid. Once you choose, the delay at work or in love ends.</source>
        <translation>Vous piétinez sans rien gagner à attendre. Refuser une pause nécessaire, ou la prolonger par indécision, vous laisse suspendu.  Un sacrifice que vous répétez ne sert peut-être plus personne.  Soyez honnête sur ce que vous évitez. Dès que vous choisissez, le retard au travail ou en amour prend fin.</translation>
    </message>
    <message>
        <source>Old rules feel too tight. You may question a tradition, an institution or advice that no longer fits your own beliefs. Following your path is healthy, but rebellion for its own sake costs you allies. At work, an unusual approach can succeed if well prepared. Trust your inner teacher.</source>
        <translation>Les vieilles règles vous serrent. Vous remettez peut-être en cause une tradition, une institution ou un conseil contraire à vos convictions. Suivre votre voie est sain, mais la révolte gratuite vous coûte des alliés. Au travail, une approche inhabituelle bien préparée peut réussir. Fiez-vous à votre maître intérieur.</translation>
    </message>
    <message>
        <source>Your inner voice is being drowned out. Noise, other people&apos;s opinions or feelings you push aside cut you off from your intuition. Secrets may be kept from you, or you may be hiding your own. Make time for silence before deciding about money or love; the answer is already within you.</source>
        <translation>Votre voix intérieure est couverte. Le bruit, l&apos;avis des autres ou des sentiments repoussés vous coupent de votre intuition. On vous cache peut-être des secrets, ou vous cachez les vôtres. Accordez-vous du silence avant de décider pour l&apos;argent ou l&apos;amour ; la réponse est déjà en vous.</translation>
    </message>
    <message>
        <source>Harmony is strained. Values may not line up in a relationship or partnership, and a choice made for convenience begins to chafe.  Talk openly before distance grows.  Love yourself too, for a bond between two people lasts only when each of them is whole.</source>
        <translation>L&apos;harmonie est mise à l&apos;épreuve. Les valeurs ne s&apos;accordent peut-être pas dans une relation ou une association, et un choix de commodité commence à irriter.  Parlez franchement avant que la distance grandisse.  Aimez-vous aussi, car un lien ne dure que si chacun est entier.</translation>
    </message>
    <message>
        <source>Your talents are there but lie unused, or your plans lack focus. Beware of someone who dazzles with words while hiding their motives, and be just as honest with yourself. Scattered energy drains your results at work. Gather your tools, set one clear aim, and your power returns.</source>
        <translation>Vos talents sont là mais dorment, ou vos projets manquent de cap. Méfiez-vous de qui éblouit par les mots en cachant ses intentions, et soyez aussi honnête avec vous-même. L&apos;énergie dispersée nuit à vos résultats. Rassemblez vos outils, fixez un seul but, et votre pouvoir revient.</translation>
    </message>
    <message>
        <source>Confusion begins to clear. Fears that haunted you lose their grip, and a deception or a muddle comes to light. Old anxieties may surface in dreams first; let them go rather than push them down. Trust what you now see plainly, and move forward with steadier steps.</source>
        <translation>La confusion se dissipe. Les peurs qui vous hantaient perdent prise, et une tromperie ou un imbroglio éclate au grand jour. De vieilles angoisses remontent peut-être d&apos;abord en rêve ; laissez-les partir sans les refouler. Fiez-vous à ce que vous voyez clairement et avancez d&apos;un pas plus sûr.</translation>
    </message>
    <message>
        <source>Hope feels far away. Discouragement after a setback may make you doubt yourself and lose faith in your plans. Your health and spirit need kindness rather than pressure. Reconnect with what once inspired you, however small. The light has not gone out; it waits for you to look up again.</source>
        <translation>L&apos;espoir semble lointain. Le découragement après un revers vous fait peut-être douter de vous et de vos projets. Votre santé et votre moral ont besoin de bonté plutôt que de pression. Renouez avec ce qui vous inspirait, même un peu. La lumière ne s&apos;est pas éteinte ; elle attend que vous leviez les yeux.</translation>
    </message>
    <message>
        <source>You may be propping up walls that are already cracking. Fearing change, you delay the inevitable, or a crisis is only narrowly avoided. Heed the warning. Upheaval can also happen within, as old beliefs break and make way for new ones. Rebuild on firm ground before the next storm.</source>
        <translation>Vous étayez peut-être des murs déjà fissurés. Par peur du changement, vous retardez l&apos;inévitable, ou une crise est évitée de justesse. Tenez compte de l&apos;avertissement. Le bouleversement peut aussi être intérieur : de vieilles croyances cèdent la place à de nouvelles. Rebâtissez sur du solide avant la prochaine tempête.</translation>
    </message>
    <message>
        <source>A goal is almost reached, yet the last step keeps slipping away. Loose ends, a shortcut you took or a fear of moving on may delay completion. Finish what remains before starting something new. Travel plans may stall. Honour how far you have come, and closure will follow soon.</source>
        <translation>Le but est presque atteint, mais le dernier pas se dérobe. Des détails non réglés, un raccourci ou la peur d&apos;aller plus loin retardent l&apos;achèvement. Finissez ce qui reste avant de commencer autre chose. Les projets de voyage peuvent traîner. Reconnaissez le chemin parcouru, et la conclusion suivra bientôt.</translation>
    </message>
    <message>
        <source>The wheel turns against you for a while. A stroke of bad luck or a change you did not welcome may upset your plans, and resisting it only makes the ride rougher.  Look at the pattern that keeps repeating and break it.  Money needs caution now. Better days follow.</source>
        <translation>La roue tourne contre vous pour un temps. Un coup de malchance ou un changement mal venu peut déranger vos plans, et résister rend le trajet plus rude.  Repérez le schéma qui se répète et brisez-le.  Prudence avec l&apos;argent. De meilleurs jours suivent.</translation>
    </message>
    <message>
        <source>A bond feels out of balance. Misunderstanding, distrust or unequal effort may strain a romance, a friendship or a business partnership. Speak honestly about what each of you needs. If harmony cannot return, remember to treat yourself with love too.</source>
        <translation>Un lien semble déséquilibré. Malentendu, méfiance ou effort inégal peuvent peser sur une romance, une amitié ou une association. Dites franchement ce dont chacun a besoin. Si l&apos;harmonie ne revient pas, traitez-vous aussi avec amour.</translation>
    </message>
    <message>
        <source>Indecision has grown into confusion. Too much information or conflicting advice leaves you unable to choose, and the stalemate costs you your peace of mind. Take off the blindfold and face the facts. Even an imperfect decision is better than more delay.</source>
        <translation>L&apos;indécision est devenue confusion. Trop d&apos;informations ou des conseils contraires vous empêchent de choisir, et l&apos;impasse vous coûte votre sérénité. Ôtez le bandeau et regardez les faits. Même une décision imparfaite vaut mieux qu&apos;un nouveau délai.</translation>
    </message>
    <message>
        <source>Fear of the unknown keeps your plans at home. You may lack a clear plan, or choose safety over growth. Look inward and ask what you truly want; smaller, personal goals may suit you now.  Planning turns restlessness into progress.</source>
        <translation>La peur de l&apos;inconnu retient vos projets. Faute de plan clair ou par prudence, vous préférez peut-être la sécurité à l&apos;essor. Regardez en vous : que voulez-vous vraiment ? Des buts modestes et personnels vous iraient.  Planifier change l&apos;agitation en progrès.</translation>
    </message>
    <message>
        <source>The party has gone on a little too long. Overindulgence, gossip or a third person coming between friends may sour your circle. You may also need time alone, away from social demands.  Keep confidences and drink in moderation.  True friends stay when the noise dies down.</source>
        <translation>La fête dure un peu trop. Excès, ragots ou une tierce personne entre amis peuvent gâter votre cercle. Vous avez peut-être aussi besoin de temps seul, loin des obligations sociales.  Gardez les confidences et buvez avec modération.  Les vrais amis restent quand le bruit s&apos;éteint.</translation>
    </message>
    <message>
        <source>Teamwork breaks down. Misunderstanding, poor planning or someone not doing their share slows a shared project. Working alone is tempting but costly. Clarify roles, listen to each other and agree on standards before you go on.</source>
        <translation>Le travail d&apos;équipe se grippe. Malentendus, mauvaise organisation ou quelqu&apos;un qui ne fait pas sa part freinent le projet commun. Travailler seul tente, mais coûte. Clarifiez les rôles, écoutez-vous mutuellement et convenez de règles communes avant de continuer.</translation>
    </message>
    <message>
        <source>The worst of the heartache is easing. You begin to forgive, to release an old hurt and to feel hopeful again. If you have pushed grief down, let it surface now so that it can pass.  Kind words mend what silence could not.  Optimism slowly returns to your heart.</source>
        <translation>Le pire du chagrin s&apos;apaise. Vous commencez à pardonner, à lâcher une vieille blessure et à espérer de nouveau. Si vous avez refoulé votre peine, laissez-la remonter pour qu&apos;elle passe.  Les mots tendres réparent ce que le silence n&apos;a pu.  L&apos;optimisme revient doucement dans votre cœur.</translation>
    </message>
    <message>
        <source>The ships you are waiting for are delayed. Obstacles, poor foresight or playing too small may frustrate your plans for expansion. Do not give up on distant goals. Review your route, prepare for setbacks and be patient with slow news from abroad.</source>
        <translation>Les navires que vous attendez sont en retard. Obstacles, manque de prévoyance ou ambitions trop modestes peuvent contrarier vos projets d&apos;expansion. N&apos;abandonnez pas les buts lointains. Revoyez votre route, prévoyez les revers et patientez avec les nouvelles lentes de l&apos;étranger.</translation>
    </message>
    <message>
        <source>You are stirring from a long spell of apathy. An offer you ignored comes into view again, and you feel ready to take it. Withdraw only long enough to know your own heart, then say yes to what truly moves you.</source>
        <translation>Vous sortez d&apos;une longue apathie. Une offre ignorée revient dans votre champ de vision, et vous êtes prêt à la saisir. Retirez-vous juste le temps de connaître votre cœur, puis dites oui à ce qui vous touche vraiment.</translation>
    </message>
    <message>
        <source>Your grip on money swings too far, too loose or too tight. Overspending can drain your savings, while greed or fear of loss keeps you guarded and alone.  Find a healthy middle.  Share where it helps, protect what matters and stop trying to control every detail.</source>
        <translation>Votre rapport à l&apos;argent va d&apos;un excès à l&apos;autre, trop lâche ou trop serré. Les dépenses peuvent vider votre épargne, tandis que l&apos;avidité ou la peur de perdre vous garde fermé et seul.  Trouvez un juste milieu.  Partagez où cela aide, protégez l&apos;essentiel et cessez de tout vouloir contrôler.</translation>
    </message>
    <message>
        <source>Rest has been put off too long, and exhaustion shows. Restlessness keeps you from the calm you need. Slow down before burn-out forces you to. Recovery begins with one quiet hour.</source>
        <translation>Le repos a trop attendu, et l&apos;épuisement se voit. L&apos;agitation vous prive du calme nécessaire. Ralentissez avant que le surmenage ne vous y force. La récupération commence par une heure tranquille.</translation>
    </message>
    <message>
        <source>The celebration feels muted. Tension at home or a change of plans may unsettle family life. Find harmony within yourself first, and a smaller, more personal joy will follow. Stability returns with patience.</source>
        <translation>La fête semble en sourdine. Des tensions au foyer ou un changement de plans peuvent troubler la vie de famille. Trouvez d&apos;abord l&apos;harmonie en vous, et une joie plus modeste et intime suivra. La stabilité revient avec la patience.</translation>
    </message>
    <message>
        <source>The mourning is coming to an end. You are ready to accept a loss, forgive yourself and look at what remains; the two full cups behind you are finally in view. Reach out to friends who have waited for you. Moving on begins with one step.</source>
        <translation>Le deuil touche à sa fin. Vous êtes prêt à accepter une perte, à vous pardonner et à voir ce qui reste ; les deux coupes pleines derrière vous apparaissent enfin. Allez vers les amis qui vous ont attendu. Avancer commence par un pas.</translation>
    </message>
    <message>
        <source>The hardest times are passing. A financial loss begins to mend, help arrives and you feel welcome again. If you feel poor in spirit rather than in money, seek warmth and meaning. Let others in; you do not have to manage alone.</source>
        <translation>Les temps les plus durs passent. Une perte d&apos;argent se répare peu à peu, l&apos;aide arrive et vous vous sentez de nouveau accueilli. Si la pauvreté est intérieure plus que matérielle, cherchez chaleur et sens. Ouvrez-vous aux autres ; inutile de tout porter seul.</translation>
    </message>
    <message>
        <source>A quarrel is ready to be settled. You may want to make amends or let an old resentment go, yet pride can still keep a wound open, so take the first step. At work, an apology or a compromise restores trust.  Peace costs less than another battle.</source>
        <translation>Une querelle peut se régler. Vous voulez peut-être réparer ou lâcher une vieille rancune, mais l&apos;orgueil garde une plaie ouverte : faites le premier pas. Au travail, des excuses ou un compromis rétablissent la confiance.  La paix coûte moins qu&apos;une bataille de plus.</translation>
    </message>
    <message>
        <source>The conflict moves inward, or you avoid it altogether. Tension you do not voice only builds up. Clear the air with respect rather than silence. At work, agreement is within reach once everyone stops fighting for the last word.</source>
        <translation>Le conflit se tourne vers l&apos;intérieur, ou vous l&apos;évitez tout à fait. La tension non dite ne fait que monter. Crevez l&apos;abcès avec respect plutôt qu&apos;en silence. Au travail, l&apos;accord est proche dès que chacun cesse de vouloir le dernier mot.</translation>
    </message>
    <message>
        <source>The past holds you a little too tightly, and nostalgia keeps you from living today. Forgive old hurts and carry only the sweetest memories forward.  Let play into your life again.  The present needs you.</source>
        <translation>Le passé vous tient un peu trop, et la nostalgie vous empêche de vivre aujourd&apos;hui. Pardonnez les vieilles blessures et n&apos;emportez que les plus doux souvenirs.  Laissez revenir le jeu dans votre vie.  Le présent a besoin de vous.</translation>
    </message>
    <message>
        <source>Giving and taking have fallen out of balance. A gift may come with strings, or a debt may go unpaid. Do not give more than you can afford. Look after your own needs as well, and fairness will return.</source>
        <translation>Donner et recevoir se sont déséquilibrés. Un cadeau peut cacher des conditions, ou une dette rester impayée. Ne donnez pas plus que vous ne pouvez. Prenez aussi soin de vos besoins, et l&apos;équité reviendra.</translation>
    </message>
    <message>
        <source>You know you must move on, yet something holds you back. Unfinished business or resistance to change keeps you in rough waters. Settle what you can, then let go. The journey may be inward, a quiet change of heart.</source>
        <translation>Vous savez qu&apos;il faut partir, mais quelque chose vous retient. Affaires en suspens ou peur du changement vous gardent en eaux agitées. Réglez ce que vous pouvez, puis lâchez prise. Le voyage peut être intérieur, un discret revirement.</translation>
    </message>
    <message>
        <source>Recognition may be slow to arrive, or praise may go to your head. Measure success by your own values rather than by applause. A dent in your reputation passes if you stay humble.  Quiet achievement counts as much as public victory.</source>
        <translation>La reconnaissance tarde peut-être, ou les éloges vous montent à la tête. Mesurez la réussite à vos valeurs plutôt qu&apos;aux applaudissements. Un accroc à votre réputation passe si vous restez humble.  Une réussite discrète vaut une victoire publique.</translation>
    </message>
    <message>
        <source>The illusions are clearing. After a time of too many choices, you see what truly matters and what was only a dream. Align your plans with your values. A decision about money or love grows easier once the mist lifts.</source>
        <translation>Les illusions se dissipent. Après trop de choix, vous voyez ce qui compte vraiment et ce qui n&apos;était qu&apos;un rêve. Accordez vos projets à vos valeurs. Une décision d&apos;argent ou d&apos;amour devient plus facile une fois la brume levée.</translation>
    </message>
    <message>
        <source>Impatience may tempt you to give up before the harvest. Effort that brings little reward calls for a review, not despair. Check whether the time and money you invest fit your long-term goals. Adjust, then keep tending.</source>
        <translation>L&apos;impatience vous pousse peut-être à abandonner avant la récolte. Un effort peu récompensé appelle un bilan, pas le désespoir. Voyez si le temps et l&apos;argent investis servent vos buts à long terme. Ajustez, puis continuez à cultiver.</translation>
    </message>
    <message>
        <source>A secret is coming to light. Someone may be caught cutting corners, or you may feel ready to come clean yourself. Beware of fooling yourself as well as others. Honesty now spares you a harder lesson later. Check your accounts.</source>
        <translation>Un secret éclate au grand jour. Quelqu&apos;un est peut-être pris à tricher, ou vous êtes prêt à tout avouer. Gardez-vous de vous tromper vous-même autant que les autres. L&apos;honnêteté vous épargne une leçon plus dure. Vérifiez vos comptes.</translation>
    </message>
    <message>
        <source>You feel worn out from defending your position. Pressure piles up and you may be tempted to give in. Choose which battles truly matter and let the rest go. Rest renews your resolve, and support comes when you ask.</source>
        <translation>Vous êtes las de défendre votre position. La pression s&apos;accumule et vous êtes tenté de céder. Choisissez les combats qui comptent vraiment et laissez le reste. Le repos renouvelle votre résolution, et l&apos;aide vient quand vous la demandez.</translation>
    </message>
    <message>
        <source>You hesitate at the door. Fear of the unknown may keep you in a situation you have outgrown, or you may drift away without knowing why.  Give it one more honest try, or leave with purpose.  Either way, listen to what your heart really seeks.</source>
        <translation>Vous hésitez sur le seuil. La peur de l&apos;inconnu vous retient peut-être dans une situation dépassée, ou vous partez à la dérive sans savoir pourquoi.  Faites un dernier essai sincère, ou partez avec un but.  Dans les deux cas, écoutez ce que votre cœur cherche vraiment.</translation>
    </message>
    <message>
        <source>Hard work loses its direction. Perfectionism, boredom or rushing may spoil the quality of what you make. Step back and ask what you are working toward. Learning for your own growth rewards you more than repetition.</source>
        <translation>Le travail perd sa direction. Perfectionnisme, ennui ou précipitation peuvent gâter la qualité de ce que vous faites. Prenez du recul et demandez-vous vers quoi vous travaillez. Apprendre pour grandir vous récompense plus que la répétition.</translation>
    </message>
    <message>
        <source>Self-made limits begin to fall away. You see that many restrictions came from your own fears, and a new perspective sets you free. Quiet your inner critic. With every step you take, fear loses its hold and your options grow.</source>
        <translation>Les limites que vous vous êtes imposées tombent peu à peu. Vous voyez que bien des contraintes venaient de vos peurs, et un regard neuf vous libère. Faites taire votre critique intérieur. À chaque pas, la peur perd prise et vos choix s&apos;élargissent.</translation>
    </message>
    <message>
        <source>Momentum slows. Delays, crossed messages or stalled travel plans may frustrate you. Do not force the pace.  Use the pause to check your aim.  Once things are aligned, the speed returns and news from afar finally reaches you.</source>
        <translation>L&apos;élan ralentit. Retards, messages croisés ou voyages bloqués peuvent vous frustrer. Ne forcez pas l&apos;allure.  Profitez de la pause pour vérifier votre cap.  Une fois tout aligné, la vitesse revient et les nouvelles lointaines arrivent enfin.</translation>
    </message>
    <message>
        <source>A wish comes true but feels hollow, or you seek contentment in possessions and indulgence. Happiness is an inner state more than a prize. Count your blessings and look after your health.</source>
        <translation>Un vœu se réalise mais sonne creux, ou vous cherchez le contentement dans les biens et les excès. Le bonheur est un état intérieur plus qu&apos;un prix. Comptez vos bienfaits et prenez soin de votre santé.</translation>
    </message>
    <message>
        <source>Independence may turn into overwork. You may hustle so hard that you forget to enjoy what you have built, or spend beyond your means. Value yourself for more than your income. Rest in your own garden again.</source>
        <translation>L&apos;indépendance peut tourner au surmenage. Vous travaillez peut-être si dur que vous ne profitez plus de vos acquis, ou dépensez au-delà de vos moyens. Votre valeur dépasse vos revenus. Retrouvez le repos dans votre jardin.</translation>
    </message>
    <message>
        <source>Worries you have kept to yourself weigh on you more than ever, or you are at last beginning to release them. Secrets and old fears lose power once spoken.  Seek support, talk things through and protect your sleep.  The night is ending, and hope returns with the morning light.</source>
        <translation>Les soucis gardés pour vous pèsent plus que jamais, ou vous commencez enfin à les lâcher. Secrets et vieilles peurs perdent leur force une fois dits.  Cherchez du soutien, parlez-en et protégez votre sommeil.  La nuit s&apos;achève, et l&apos;espoir revient avec la lumière du matin.</translation>
    </message>
    <message>
        <source>You are close to exhaustion. Constant vigilance may have made you defensive or suspicious of everyone. Draw on your inner reserves, but do not carry on alone. Lower your guard with those you trust. Rest, and the last stretch gets easier.</source>
        <translation>Vous êtes au bord de l&apos;épuisement. Une vigilance constante vous a peut-être rendu défensif ou méfiant envers tous. Puisez dans vos réserves, sans continuer seul. Baissez la garde avec ceux qui ont votre confiance. Reposez-vous : la dernière ligne droite sera plus facile.</translation>
    </message>
    <message>
        <source>Harmony at home is disturbed. Values may not line up, or family members feel distant from one another. Do not chase a perfect picture. Honest talk and small acts of care bring the rainbow back within reach.</source>
        <translation>L&apos;harmonie du foyer est troublée. Les valeurs divergent peut-être, ou la famille se sent désunie. Ne courez pas après une image parfaite. Un dialogue sincère et de petites attentions ramènent l&apos;arc-en-ciel à portée.</translation>
    </message>
    <message>
        <source>Family money or property may stir up trouble. A dispute over an inheritance, a risky investment or a loss of security can unsettle the household.  Keep agreements clear and in writing.  Do not put wealth before the people you love. Stability is rebuilt slowly and with care.</source>
        <translation>L&apos;argent ou les biens de la famille peuvent créer des remous. Un litige d&apos;héritage, un placement risqué ou une perte de sécurité peut ébranler le foyer.  Gardez des accords clairs et écrits.  Ne placez pas la richesse avant ceux que vous aimez. La stabilité se rebâtit lentement et avec soin.</translation>
    </message>
    <message>
        <source>The worst is behind you, and recovery has begun. Still, resisting an ending that has already happened delays your healing. Let the past rest. Strength returns step by step, and new hope rises from the ground you stand on.</source>
        <translation>Le pire est derrière vous, et la guérison a commencé. Pourtant, résister à une fin déjà advenue retarde votre rétablissement. Laissez le passé en paix. La force revient pas à pas, et un nouvel espoir naît du sol où vous vous tenez.</translation>
    </message>
    <message>
        <source>You try to do it all, and the load is too heavy. Refusing to delegate can lead to burn-out. Set down what you can. When you share the burden, your energy and your relationships recover, and your goals come closer.</source>
        <translation>Vous voulez tout faire, et la charge est trop lourde. Refuser de déléguer mène à l&apos;épuisement. Posez ce que vous pouvez. En partageant le fardeau, votre énergie et vos relations se rétablissent, et vos buts se rapprochent.</translation>
    </message>
    <message>
        <source>Your feelings may be blocked or held back. Turn the love inward first; self-care and honest tears open the cup. A new relationship may take time to flow. Listen to your intuition.</source>
        <translation>Vos sentiments sont peut-être bloqués ou retenus. Tournez d&apos;abord l&apos;amour vers vous ; soin de soi et larmes sincères ouvrent la coupe. Un nouvel amour peut tarder à s&apos;épanouir. Écoutez votre intuition.</translation>
    </message>
    <message>
        <source>An opportunity for money or work may slip away through poor planning. A deal may fall through or a new job be delayed.  Check the figures before you commit.  Look after your health with steady habits. Another chance will come, and better preparation will help you take it.</source>
        <translation>Une occasion d&apos;argent ou de travail peut filer faute de préparation. Une affaire peut échouer ou un nouvel emploi être retardé.  Vérifiez les chiffres avant de vous engager.  Prenez soin de votre santé par des habitudes régulières. Une autre chance viendra, et mieux préparé, vous la saisirez.</translation>
    </message>
    <message>
        <source>Clarity is clouded. Confusion, a misunderstanding or a hasty judgement may lead you astray. Rethink an idea before you put it to others. Inner clarity comes first; the right words follow once your thoughts are clear.</source>
        <translation>La clarté est voilée. Confusion, malentendu ou jugement hâtif peut vous égarer. Repensez une idée avant de la soumettre aux autres. La clarté intérieure d&apos;abord ; les bons mots suivent quand vos pensées sont nettes.</translation>
    </message>
    <message>
        <source>The spark is there but struggles to catch. Delays, distractions or a lack of direction may keep a new venture from taking off. Do not force the flame, and do not let it go out either. Nurse your idea quietly until the time is right. Your energy may dip, so rest and look after your body.</source>
        <translation>L&apos;étincelle est là mais peine à prendre. Retards, distractions ou manque de direction empêchent un projet de décoller. Ne forcez pas la flamme, mais ne la laissez pas s&apos;éteindre. Nourrissez votre idée en silence jusqu&apos;au bon moment. Votre énergie peut baisser : reposez-vous et prenez soin de votre corps.</translation>
    </message>
    <message>
        <source>Emotions run beneath a calm surface. Moodiness, suppressed feelings or someone who manipulates with charm may unsettle you. Turn compassion toward yourself as well as others. At work and at home, steadiness returns once you admit what you truly feel.</source>
        <translation>Les émotions couvent sous une surface calme. Sautes d&apos;humeur, sentiments refoulés ou quelqu&apos;un qui manipule par le charme peuvent vous troubler. Tournez aussi votre compassion vers vous. Au travail comme au foyer, le calme revient dès que vous admettez ce que vous ressentez.</translation>
    </message>
    <message>
        <source>Wealth may become an obsession, or poor money sense may cost you. Stubbornness or greed, yours or a powerful man&apos;s, can spoil a deal. Keep your finances transparent. True security comes from good judgement and generosity, not from hoarding.</source>
        <translation>La richesse peut virer à l&apos;obsession, ou un piètre sens de l&apos;argent vous nuire. L&apos;entêtement ou l&apos;avidité, de vous ou d&apos;un homme puissant, peut gâcher une affaire. Gardez des finances transparentes. La vraie sécurité naît du jugement et de la générosité, non de l&apos;accumulation.</translation>
    </message>
    <message>
        <source>A sharp mind can turn cold or cruel. Beware of someone who uses authority or clever words to manipulate. You may also hold a truth you have not yet spoken.  Seek fair advice.  Let your decisions be firm, but never without compassion.</source>
        <translation>Un esprit vif peut devenir froid ou cruel. Méfiez-vous de qui use de l&apos;autorité ou de mots habiles pour manipuler. Vous gardez peut-être aussi une vérité encore tue.  Cherchez un conseil juste.  Que vos décisions soient fermes, mais jamais sans compassion.</translation>
    </message>
    <message>
        <source>Impatience or high demands may turn leadership into pressure. Avoid acting on impulse or pushing others too hard, for ruthless haste costs loyalty. Set realistic goals and lead with warmth, not force.</source>
        <translation>L&apos;impatience ou l&apos;excès d&apos;exigence peut muer l&apos;autorité en pression. Évitez les coups de tête et ne poussez pas trop les autres : la hâte brutale coûte la loyauté. Fixez des buts réalistes et menez avec chaleur, non par la force.</translation>
    </message>
    <message>
        <source>Romance may be more fantasy than fact. Moodiness, jealousy or promises that are not kept can disappoint you. Check that a proposal is sincere before you commit. Ground your dreams in actions that show real care.</source>
        <translation>La romance tient peut-être plus du rêve que du réel. Sautes d&apos;humeur, jalousie ou promesses non tenues peuvent vous décevoir. Vérifiez qu&apos;une demande est sincère avant de vous engager. Ancrez vos rêves dans des actes de vraie attention.</translation>
    </message>
    <message>
        <source>Steady work may have turned into a rut. Boredom, laziness or perfectionism can stall your progress. Stay disciplined but allow some change.  Small new steps break the routine.  Your finances need attention.</source>
        <translation>Le travail régulier s&apos;est peut-être enlisé. Ennui, paresse ou perfectionnisme freinent vos progrès. Restez discipliné mais osez un peu de changement.  De petits pas nouveaux brisent la routine.  Surveillez vos finances.</translation>
    </message>
    <message>
        <source>Restless energy scatters in all directions. Impulsive words or rushing ahead may cause mistakes. Slow down before burn-out sets in. Think first, then act; your goal stays within reach.</source>
        <translation>Une énergie agitée part dans tous les sens. Des paroles impulsives ou la précipitation peuvent causer des erreurs. Ralentissez avant l&apos;épuisement. Réfléchissez, puis agissez ; votre but reste à portée.</translation>
    </message>
    <message>
        <source>Passion burns without direction. Haste, scattered plans or frustrating delays may halt a journey or a venture. Channel your fire into one project you truly care about.  Think before you speak.  In love, restlessness may leave a partner feeling unsure.</source>
        <translation>La passion brûle sans direction. Hâte, plans dispersés ou retards frustrants peuvent bloquer un voyage ou un projet. Mettez votre feu dans un seul projet qui vous tient à cœur.  Réfléchissez avant de parler.  En amour, l&apos;agitation peut inquiéter un partenaire.</translation>
    </message>
    <message>
        <source>An idea or a feeling waits quietly, unspoken. You may doubt your intuition or block your creativity.  Be patient with your inner child.  Emotional news could arrive late, or immaturity may cause a small upset.</source>
        <translation>Une idée ou un sentiment attend, encore tu. Vous doutez peut-être de votre intuition ou bloquez votre créativité.  Soyez patient avec votre enfant intérieur.  Une nouvelle affective peut tarder, ou l&apos;immaturité causer un petit accroc.</translation>
    </message>
    <message>
        <source>Progress is slow. Procrastination or a lack of focus may keep a promising plan from growing. Learn from what did not work rather than giving up. Study steadily, and news about money or a job may still come. Put one practical step into action today.</source>
        <translation>Les progrès sont lents. Procrastination ou manque de concentration empêchent un projet prometteur de grandir. Tirez la leçon de ce qui a échoué au lieu d&apos;abandonner. Étudiez avec constance, et des nouvelles d&apos;argent ou d&apos;emploi peuvent encore venir. Faites aujourd&apos;hui un pas concret.</translation>
    </message>
    <message>
        <source>Words may outrun actions. Plenty of talk with little follow-through, hasty remarks or gossip can cause trouble. Take time to express yourself clearly. Check rumours before you pass them on, and think twice before speaking sharply. Let curiosity lead to learning, not to quarrels.</source>
        <translation>Les mots devancent les actes. Beaucoup de paroles et peu de suite, des remarques hâtives ou des ragots peuvent causer des ennuis. Prenez le temps de vous exprimer clairement. Vérifiez les rumeurs avant de les répéter, et réfléchissez avant de parler durement. Que la curiosité mène à apprendre, non à se quereller.</translation>
    </message>
    <message>
        <source>A new idea is still forming. A lack of direction or self-doubt may hold back your plans.  Redirect your energy.  News about travel, study or a job may be delayed. Nurture the spark and the right moment will come.</source>
        <translation>Une idée nouvelle se forme encore. Le manque de direction ou le doute retient vos projets.  Réorientez votre énergie.  Des nouvelles de voyage, d&apos;études ou d&apos;emploi peuvent tarder. Nourrissez l&apos;étincelle, et le bon moment viendra.</translation>
    </message>
    <message>
        <source>Care for others may have turned into self-neglect. Taking on everyone&apos;s troubles leaves you drained, and your own feelings go unheard, even by you.  Turn your tenderness inward for a while.  Beware of dependence in a relationship. Rest and listening to your own heart bring back your calm.</source>
        <translation>Le soin des autres est peut-être devenu oubli de soi. Porter les soucis de tous vous épuise, et vos sentiments ne sont pas entendus, même par vous.  Tournez un temps votre tendresse vers vous.  Méfiez-vous de la dépendance dans une relation. Le repos et l&apos;écoute de votre cœur vous rendent votre calme.</translation>
    </message>
    <message>
        <source>Home and work pull in different directions. Juggling both, you may neglect yourself or smother those you care for. Watch spending driven by worry. Reclaim your independence and make time for your body, good food and rest. A balanced home begins with a balanced you.</source>
        <translation>Foyer et travail tirent en sens contraires. À tout jongler, vous vous négligez ou étouffez ceux que vous choyez. Surveillez les dépenses dictées par l&apos;inquiétude. Reprenez votre indépendance et prenez du temps pour votre corps, la bonne cuisine et le repos. Un foyer équilibré commence par vous.</translation>
    </message>
    <message>
        <source>Sharp words may cut more than intended. Old sorrow can harden into bitterness, or emotion may cloud the clear judgement you usually show. Beware of cold criticism at work and in love, from others or from yourself. Listen before you decide, and let honesty come with kindness again.</source>
        <translation>Des mots acérés peuvent blesser plus que voulu. Un vieux chagrin peut durcir en amertume, ou l&apos;émotion brouiller votre jugement d&apos;ordinaire clair. Méfiez-vous des critiques froides au travail et en amour, venant des autres ou de vous. Écoutez avant de décider, et rendez sa bonté à votre franchise.</translation>
    </message>
    <message>
        <source>Your confidence flickers. You may feel drained, jealous or demanding, or you may retreat and hide your light.  Rebuild your sense of self quietly.  Take time for your health. Once you trust yourself again, your warmth and energy return to your work and social life.</source>
        <translation>Votre confiance vacille. Vous vous sentez peut-être vidé, jaloux ou exigeant, ou vous vous repliez en cachant votre lumière.  Reconstruisez tranquillement votre estime de vous.  Prenez soin de votre santé. Une fois la confiance revenue, chaleur et énergie regagnent votre travail et votre vie sociale.</translation>
    </message>
    <message>
        <source>You are juggling more than you can handle. Overcommitment and disorganisation let bills, deadlines or promises slip through your fingers. Stop and decide what matters most, then drop what does not. Watch your budget closely. Rest is not a luxury; your health depends on it.</source>
        <translation>Vous jonglez avec plus que vous ne pouvez tenir. Trop d&apos;engagements et de désordre laissent factures, échéances ou promesses vous glisser entre les doigts. Arrêtez-vous, décidez de l&apos;essentiel et laissez le reste. Surveillez de près votre budget. Le repos n&apos;est pas un luxe ; votre santé en dépend.</translation>
    </message>
    <message>
        <source>The sunshine is dimmed but not gone. Success may arrive later than hoped, or your mood may dip for a while.  Do not let a passing cloud hide what you have achieved.  Let your inner child play for a while, and honest feelings restore your warmth.</source>
        <translation>Le soleil est voilé, pas disparu. Le succès arrive peut-être plus tard que prévu, ou votre humeur baisse un temps.  Ne laissez pas un nuage passager cacher ce que vous avez accompli.  Laissez jouer votre enfant intérieur, et des sentiments sincères vous rendront votre chaleur.</translation>
    </message>
</context>
<context>
    <name>CardName</name>
    <message>
        <source>Death</source>
        <translation>La Mort</translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation>L&apos;Ermite</translation>
    </message>
    <message>
        <source>Judgement</source>
        <translation>Le Jugement</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>La Justice</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>La Force</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>Tempérance</translation>
    </message>
    <message>
        <source>The Fool</source>
        <translation>Le Mat</translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation>Le Chariot</translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation>Le Diable</translation>
    </message>
    <message>
        <source>The Emperor</source>
        <translation>L&apos;Empereur</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>L&apos;Impératrice</translation>
    </message>
    <message>
        <source>The Hanged Man</source>
        <translation>Le Pendu</translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation>Le Pape</translation>
    </message>
    <message>
        <source>The High Priestess</source>
        <translation>La Papesse</translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation>L&apos;Amoureux</translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation>Le Bateleur</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>La Lune</translation>
    </message>
    <message>
        <source>The Star</source>
        <translation>L&apos;Étoile</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Le Soleil</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>La Maison Dieu</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>Le Monde</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>La Roue de Fortune</translation>
    </message>
    <message>
        <source>Two of Cups</source>
        <translation>Deux de Coupes</translation>
    </message>
    <message>
        <source>Two of Swords</source>
        <translation>Deux d&apos;Épées</translation>
    </message>
    <message>
        <source>Two of Wands</source>
        <translation>Deux de Bâtons</translation>
    </message>
    <message>
        <source>Three of Cups</source>
        <translation>Trois de Coupes</translation>
    </message>
    <message>
        <source>Three of Pentacles</source>
        <translation>Trois de Deniers</translation>
    </message>
    <message>
        <source>Three of Swords</source>
        <translation>Trois d&apos;Épées</translation>
    </message>
    <message>
        <source>Three of Wands</source>
        <translation>Trois de Bâtons</translation>
    </message>
    <message>
        <source>Four of Cups</source>
        <translation>Quatre de Coupes</translation>
    </message>
    <message>
        <source>Four of Pentacles</source>
        <translation>Quatre de Deniers</translation>
    </message>
    <message>
        <source>Four of Swords</source>
        <translation>Quatre d&apos;Épées</translation>
    </message>
    <message>
        <source>Four of Wands</source>
        <translation>Quatre de Bâtons</translation>
    </message>
    <message>
        <source>Five of Cups</source>
        <translation>Cinq de Coupes</translation>
    </message>
    <message>
        <source>Five of Pentacles</source>
        <translation>Cinq de Deniers</translation>
    </message>
    <message>
        <source>Five of Swords</source>
        <translation>Cinq d&apos;Épées</translation>
    </message>
    <message>
        <source>Five of Wands</source>
        <translation>Cinq de Bâtons</translation>
    </message>
    <message>
        <source>Six of Cups</source>
        <translation>Six de Coupes</translation>
    </message>
    <message>
        <source>Six of Pentacles</source>
        <translation>Six de Deniers</translation>
    </message>
    <message>
        <source>Six of Swords</source>
        <translation>Six d&apos;Épées</translation>
    </message>
    <message>
        <source>Six of Wands</source>
        <translation>Six de Bâtons</translation>
    </message>
    <message>
        <source>Seven of Cups</source>
        <translation>Sept de Coupes</translation>
    </message>
    <message>
        <source>Seven of Pentacles</source>
        <translation>Sept de Deniers</translation>
    </message>
    <message>
        <source>Seven of Swords</source>
        <translation>Sept d&apos;Épées</translation>
    </message>
    <message>
        <source>Seven of Wands</source>
        <translation>Sept de Bâtons</translation>
    </message>
    <message>
        <source>Eight of Cups</source>
        <translation>Huit de Coupes</translation>
    </message>
    <message>
        <source>Eight of Pentacles</source>
        <translation>Huit de Deniers</translation>
    </message>
    <message>
        <source>Eight of Swords</source>
        <translation>Huit d&apos;Épées</translation>
    </message>
    <message>
        <source>Eight of Wands</source>
        <translation>Huit de Bâtons</translation>
    </message>
    <message>
        <source>Nine of Cups</source>
        <translation>Neuf de Coupes</translation>
    </message>
    <message>
        <source>Nine of Pentacles</source>
        <translation>Neuf de Deniers</translation>
    </message>
    <message>
        <source>Nine of Swords</source>
        <translation>Neuf d&apos;Épées</translation>
    </message>
    <message>
        <source>Nine of Wands</source>
        <translation>Neuf de Bâtons</translation>
    </message>
    <message>
        <source>Ten of Cups</source>
        <translation>Dix de Coupes</translation>
    </message>
    <message>
        <source>Ten of Pentacles</source>
        <translation>Dix de Deniers</translation>
    </message>
    <message>
        <source>Ten of Swords</source>
        <translation>Dix d&apos;Épées</translation>
    </message>
    <message>
        <source>Ten of Wands</source>
        <translation>Dix de Bâtons</translation>
    </message>
    <message>
        <source>Ace of Cups</source>
        <translation>As de Coupes</translation>
    </message>
    <message>
        <source>Ace of Pentacles</source>
        <translation>As de Deniers</translation>
    </message>
    <message>
        <source>Ace of Swords</source>
        <translation>As d&apos;Épées</translation>
    </message>
    <message>
        <source>Ace of Wands</source>
        <translation>As de Bâtons</translation>
    </message>
    <message>
        <source>King of Cups</source>
        <translation>Roi de Coupes</translation>
    </message>
    <message>
        <source>King of Pentacles</source>
        <translation>Roi de Deniers</translation>
    </message>
    <message>
        <source>King of Swords</source>
        <translation>Roi d&apos;Épées</translation>
    </message>
    <message>
        <source>King of Wands</source>
        <translation>Roi de Bâtons</translation>
    </message>
    <message>
        <source>Knight of Cups</source>
        <translation>Cavalier de Coupes</translation>
    </message>
    <message>
        <source>Knight of Pentacles</source>
        <translation>Cavalier de Deniers</translation>
    </message>
    <message>
        <source>Knight of Swords</source>
        <translation>Cavalier d&apos;Épées</translation>
    </message>
    <message>
        <source>Knight of Wands</source>
        <translation>Cavalier de Bâtons</translation>
    </message>
    <message>
        <source>Page of Cups</source>
        <translation>Valet de Coupes</translation>
    </message>
    <message>
        <source>Page of Pentacles</source>
        <translation>Valet de Deniers</translation>
    </message>
    <message>
        <source>Page of Swords</source>
        <translation>Valet d&apos;Épées</translation>
    </message>
    <message>
        <source>Page of Wands</source>
        <translation>Valet de Bâtons</translation>
    </message>
    <message>
        <source>Queen of Cups</source>
        <translation>Reine de Coupes</translation>
    </message>
    <message>
        <source>Queen of Pentacles</source>
        <translation>Reine de Deniers</translation>
    </message>
    <message>
        <source>Queen of Swords</source>
        <translation>Reine d&apos;Épées</translation>
    </message>
    <message>
        <source>Queen of Wands</source>
        <translation>Reine de Bâtons</translation>
    </message>
    <message>
        <source>Two of Pentacles</source>
        <translation>Deux de Deniers</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>&apos;%1&apos; is not a number of cards for --history</source>
        <translation>« %1 » n&apos;est pas un nombre de cartes pour --history</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option « %1 » demande une valeur</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>%1 needs a graphical display and found none (neither DISPLAY nor WAYLAND_DISPLAY is set); --today prints the card of the day without one.</source>
        <translation>%1 a besoin d&apos;un affichage graphique et n&apos;en a trouvé aucun (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini) ; --today affiche la carte du jour sans écran.</translation>
    </message>
    <message>
        <source>%1 could not open a window on the display platform &quot;%2&quot;; --today prints the card of the day without one.</source>
        <translation>%1 n&apos;a pas pu ouvrir de fenêtre sur la plateforme d&apos;affichage « %2 » ; --today affiche la carte du jour sans fenêtre.</translation>
    </message>
    <message>
        <source>%1 could not open a window on the display; --today prints the card of the day without one.</source>
        <translation>%1 n&apos;a pas pu ouvrir de fenêtre sur l&apos;écran ; --today affiche la carte du jour sans fenêtre.</translation>
    </message>
    <message>
        <source>%1 could not open a window on the display &quot;%2&quot;; --today prints the card of the day without one.</source>
        <translation>%1 n&apos;a pas pu ouvrir de fenêtre sur l&apos;écran « %2 » ; --today affiche la carte du jour sans fenêtre.</translation>
    </message>
    <message>
        <source>--today, --history and --decks cannot be used together</source>
        <translation>--today, --history et --decks ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <source>Usage: %1 [--today | --history [--format=FORMAT] [N] | --decks | --help | --version] [/STARTUP]
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Usage : %1 [--today | --history [--format=FORMAT] [N] | --decks | --help | --version] [/STARTUP]
Essayez « %1 --help » pour en savoir plus.
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format for --history (csv, json or markdown)</source>
        <translation>« %1 » n&apos;est pas un format pour --history (csv, json ou markdown)</translation>
    </message>
    <message>
        <source>--format goes with --history</source>
        <translation>--format s&apos;utilise avec --history</translation>
    </message>
    <message>
        <source>Usage: %1 [--today | --history [--format=FORMAT] [N] | --decks | --help | --version] [/STARTUP]
Shows a tarot card of the day: once a day, at the time you choose, a new card
with its reading.

  --today     print the current card&apos;s name and reading, then exit;
              needs no display, draws nothing and changes nothing
  --history [N]
              print the last N cards of the day (all when N is not given),
              newest first, one &quot;YYYY-MM-DD  Card name&quot; a line, then exit;
              needs no display and changes nothing
  --format=csv|json|markdown
              with --history: print the journal with the notes as CSV (RFC 4180),
              JSON or Markdown: date, card id, English name, reversed, note
  --decks     list the installed decks of card pictures, one a line: id, name,
              cards found out of 78 and folder; a deck that cannot be read with
              its file, line and reason; then exit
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
        <translation>Usage : %1 [--today | --history [--format=FORMAT] [N] | --decks | --help | --version] [/STARTUP]
Montre une carte de tarot du jour : une fois par jour, à l&apos;heure de votre choix,
une nouvelle carte avec son interprétation.

  --today     affiche le nom et l&apos;interprétation de la carte du jour, puis quitte ;
              sans écran, ne tire rien et ne change rien
  --history [N]
              affiche les N dernières cartes du jour (toutes si N est omis),
              la plus récente d&apos;abord, une ligne « AAAA-MM-JJ  Nom de la carte »
              chacune, puis quitte ; sans écran et sans rien changer
  --format=csv|json|markdown
              avec --history : affiche le journal avec les notes en CSV
              (RFC 4180), JSON ou Markdown : date, id de carte, nom anglais,
              inversée, note
  --decks     affiche les jeux de cartes installés, un par ligne : identifiant,
              nom, cartes trouvées sur 78 et dossier ; un jeu illisible avec son
              fichier, sa ligne et la raison ; puis quitte
  -h, --help  affiche cette aide, puis quitte
  --version   affiche la version, puis quitte
  /STARTUP    un démarrage par l&apos;entrée de démarrage automatique de la session :
              si « Démarrer en icône » est coché, le programme démarre
              dans la zone de notification

Les options propres à Qt (-platform, -style, -reverse, etc.) sont transmises à Qt.

Code de sortie : 0 en cas de succès, 1 si --today ne trouve pas de carte, si le
journal des cartes passées ne peut pas être lu ou s&apos;il n&apos;y a pas d&apos;écran,
2 pour une ligne de commande incompréhensible.
</translation>
    </message>
</context>
<context>
    <name>PastCardsCommand</name>
    <message>
        <source>No card has been recorded yet; each card of the day is recorded when it is drawn.</source>
        <translation>Aucune carte n&apos;a encore été notée ; chaque carte du jour est notée quand elle est tirée.</translation>
    </message>
    <message>
        <source>Note: 1 line of %1 could not be read and was skipped.</source>
        <translation>Remarque : 1 ligne de %1 n&apos;a pas pu être lue et a été ignorée.</translation>
    </message>
    <message>
        <source>Note: %1 lines of %2 could not be read and were skipped.</source>
        <translation>Remarque : %1 lignes de %2 n&apos;ont pas pu être lues et ont été ignorées.</translation>
    </message>
    <message>
        <source>The journal of past cards %1 could not be read: %2.</source>
        <translation>Le journal des cartes passées %1 n&apos;a pas pu être lu : %2.</translation>
    </message>
    <message>
        <source>The journal of past cards %1 holds no line that reads as a card.</source>
        <translation>Le journal des cartes passées %1 ne contient aucune ligne lisible comme une carte.</translation>
    </message>
</context>
<context>
    <name>QMenu</name>
    <message>
        <source>&amp;Deck</source>
        <translation>&amp;Jeu de cartes</translation>
    </message>
</context>
<context>
    <name>StartupRegistration</name>
    <message>
        <source>Error %1 opening key</source>
        <translation>Erreur %1 à l&apos;ouverture de l&apos;entrée</translation>
    </message>
    <message>
        <source>Error %1 setting key</source>
        <translation>Erreur %1 à l&apos;écriture de l&apos;entrée</translation>
    </message>
</context>
<context>
    <name>TodayCard</name>
    <message>
        <source>No card has been drawn yet; start KV Free Augurix to draw the first one.</source>
        <translation>Aucune carte n&apos;a encore été tirée ; lancez KV Free Augurix pour tirer la première.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read, so the current card is unknown.</source>
        <translation>Le fichier de paramètres %1 n&apos;a pas pu être lu ; la carte du jour est donc inconnue.</translation>
    </message>
    <message>
        <source>The stored card &quot;%1&quot; in %2 is damaged; the next start of KV Free Augurix draws a new card.</source>
        <translation>La carte enregistrée « %1 » dans %2 est endommagée ; le prochain démarrage de KV Free Augurix tirera une nouvelle carte.</translation>
    </message>
    <message>
        <source>Note: the settings file %1 could not be read in full.</source>
        <translation>Remarque : le fichier de paramètres %1 n&apos;a pas pu être lu en entier.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>Une mise à jour de ce logiciel est peut-être disponible</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>Voulez-vous rechercher une mise à jour ?</translation>
    </message>
</context>
<context>
    <name>WindowModule</name>
    <message>
        <source>%1 cannot open its windows: %2</source>
        <translation>%1 ne peut pas ouvrir ses fenêtres : %2</translation>
    </message>
    <message>
        <source>%1 cannot open its windows: its module %2 was found in none of %3; reinstall the program.</source>
        <translation>%1 ne peut pas ouvrir ses fenêtres : son module %2 est introuvable dans %3 ; réinstallez le programme.</translation>
    </message>
</context>
<context>
    <name>augurix</name>
    <message>
        <source>reversed</source>
        <translation>inversée</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>à l&apos;endroit</translation>
    </message>
    <message>
        <source>%1 (%2), %3</source>
        <translation>%1 (%2), %3</translation>
    </message>
</context>
<context>
    <name>augurix::AboutBox</name>
    <message>
        <source>Tarot cards are one of the ancient and most traditional forms of divination; their origin goes back to ancient Egypt. KV Free Augurix predicts your fortune for a particular day. It is simple, with an easy interface, and takes only two to five minutes: you enter the time details and the program does the rest.</source>
        <translation>Les cartes de tarot sont l&apos;une des formes de divination les plus anciennes et les plus traditionnelles ; leur origine remonte à l&apos;Égypte ancienne. KV Free Augurix prédit votre avenir pour un jour donné. Il est simple, facile à utiliser et ne demande que deux à cinq minutes : vous indiquez l&apos;heure et le programme fait le reste.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Cliquez ici pour visiter %1</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here.</source>
        <translation>Votre site sur ce logiciel.  Plus de fidélité et de visites pour votre site. Placez ici le nom &amp;  le lien de votre site.</translation>
    </message>
    <message>
        <source>Click Here for more info on Co-branding</source>
        <translation>En savoir plus sur le co-branding</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>augurix::Application</name>
    <message>
        <source>Application is already running</source>
        <translation>L&apos;application est déjà lancée</translation>
    </message>
</context>
<context>
    <name>augurix::DbusDesktopNotifier</name>
    <message>
        <source>Show</source>
        <extracomment>The button of the card&apos;s desktop notification that brings the window up.</extracomment>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>augurix::DeckChoice</name>
    <message>
        <source>%1: the deck &quot;%2&quot; chosen for the card pictures is not installed; the built-in pictures stand in until it is back.</source>
        <translation>%1 : le jeu « %2 » choisi pour les images des cartes n&apos;est pas installé ; les images intégrées le remplacent jusqu&apos;à son retour.</translation>
    </message>
</context>
<context>
    <name>augurix::HistoryWindow</name>
    <message>
        <source>%1 - History</source>
        <translation>%1 - Historique</translation>
    </message>
    <message>
        <source>Augurix of the Day</source>
        <translation>Augurix du jour</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The journal of past cards could not be read.</source>
        <translation>Le journal des cartes passées n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>No card has been recorded yet.</source>
        <translation>Aucune carte n&apos;a encore été notée.</translation>
    </message>
    <message>
        <source>Past cards</source>
        <translation>Cartes passées</translation>
    </message>
    <message>
        <source>None of its lines reads as a day and a card.</source>
        <translation>Aucune de ses lignes ne se lit comme un jour et une carte.</translation>
    </message>
    <message>
        <source>CSV, for spreadsheets (*.csv)</source>
        <translation>CSV, pour les tableurs (*.csv)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>&amp;Journal</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <source>&amp;Patterns</source>
        <translation>&amp;Tendances</translation>
    </message>
    <message>
        <source>&amp;Export Journal...</source>
        <translation>&amp;Exporter le journal...</translation>
    </message>
    <message>
        <source>Past car&amp;ds</source>
        <translation>Cartes &amp;passées</translation>
    </message>
    <message>
        <source>&amp;Copy Card</source>
        <translation>&amp;Copier la carte</translation>
    </message>
    <message>
        <source>&amp;Note</source>
        <translation>&amp;Note</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>The notes file %1 could not be read; notes cannot be written now.</source>
        <translation>Le fichier de notes %1 n&apos;a pas pu être lu ; impossible d&apos;écrire des notes pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Notes cannot be kept.</source>
        <translation>Les notes ne peuvent pas être conservées.</translation>
    </message>
    <message>
        <source>The note could not be saved in %1.</source>
        <translation>La note n&apos;a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>Export Journal</source>
        <translation>Exporter le journal</translation>
    </message>
    <message>
        <source>The journal could not be exported to %1: %2</source>
        <translation>Le journal n&apos;a pas pu être exporté vers %1 : %2</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exporté vers %1.</translation>
    </message>
</context>
<context>
    <name>augurix::MainWindow</name>
    <message>
        <source>Join our tarot forum! Visit %1 now.</source>
        <translation>Rejoignez notre forum de tarot ! Visitez %1.</translation>
    </message>
    <message>
        <source>Are You Sure To Quit Augurix ?</source>
        <translation>Voulez-vous vraiment quitter Augurix ?</translation>
    </message>
    <message>
        <source>Augurix of the Day</source>
        <translation>Augurix du jour</translation>
    </message>
    <message>
        <source>Card Name</source>
        <extracomment>Stands in the card&apos;s place until the first card is drawn.</extracomment>
        <translation>Nom de la carte</translation>
    </message>
    <message>
        <source>Desc</source>
        <extracomment>Stands in the reading&apos;s place until the first card is drawn.</extracomment>
        <translation>Description</translation>
    </message>
    <message>
        <source>Set Augurix</source>
        <translation>Régler Augurix</translation>
    </message>
    <message>
        <source>Display Time</source>
        <translation>Heure d&apos;affichage</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>Let KV Free Augurix show your Lucky Tarot Card for the Day! Set the time and other display settings here.</source>
        <translation>Laissez KV Free Augurix vous montrer votre carte porte-bonheur du jour ! Réglez ici l&apos;heure et l&apos;affichage.</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Mode d&apos;affichage</translation>
    </message>
    <message>
        <source>Run at start-up</source>
        <translation>Lancer au démarrage</translation>
    </message>
    <message>
        <source>Start at system tray</source>
        <translation>Démarrer en icône</translation>
    </message>
    <message>
        <source>Don&apos;t run at start-up</source>
        <translation>Ne pas lancer</translation>
    </message>
    <message>
        <source>&amp;Show Augurix</source>
        <translation>&amp;Afficher Augurix</translation>
    </message>
    <message>
        <source>Display Session</source>
        <translation>Fréquence d&apos;affichage</translation>
    </message>
    <message>
        <source>Display every 24 hours</source>
        <translation>Afficher toutes les 24 heures</translation>
    </message>
    <message>
        <source>Display every 1 hour</source>
        <translation>Afficher toutes les heures</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Co-Brand Options</source>
        <translation>Co-branding</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.</source>
        <translation>Votre site sur ce logiciel.  Plus de fidélité et de visites pour votre site. Placez ici le nom &amp;  le lien de votre site. Voir « Aide ».</translation>
    </message>
    <message>
        <source>Click Here for more info on co-branding.</source>
        <translation>En savoir plus sur le co-branding.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;Notify at Display Time</source>
        <translation>&amp;Notifier à l&apos;heure d&apos;affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visiter notre site</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Faire un don</translation>
    </message>
    <message>
        <source>Recent</source>
        <extracomment>The tip of the icon in the notification area.</extracomment>
        <translation>Récent</translation>
    </message>
    <message>
        <source>Open Decks Folder</source>
        <translation>Ouvrir le dossier des jeux</translation>
    </message>
    <message>
        <source>Catch &amp;Up Missed Draws</source>
        <translation>&amp;Rattraper les tirages manqués</translation>
    </message>
    <message>
        <source>&amp;Copy Card</source>
        <translation>&amp;Copier la carte</translation>
    </message>
    <message>
        <source>&amp;Reversed Cards</source>
        <translation>Cartes &amp;inversées</translation>
    </message>
</context>
<context>
    <name>augurix::PatternsPage</name>
    <message>
        <source>&amp;Span</source>
        <translation>&amp;Période</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Dernière année</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Ca&amp;rds, the most frequent first</source>
        <translation>Ca&amp;rtes, les plus fréquentes d&apos;abord</translation>
    </message>
    <message>
        <source>Cards, the most frequent first</source>
        <translation>Cartes, les plus fréquentes d&apos;abord</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>No card was recorded in this span.</source>
        <translation>Aucune carte notée sur cette période.</translation>
    </message>
    <message>
        <source>1 card, on %1.</source>
        <translation>1 carte, le %1.</translation>
    </message>
    <message>
        <source>%1 cards, from %2 to %3.</source>
        <translation>%1 cartes, du %2 au %3.</translation>
    </message>
    <message>
        <source>%1: once</source>
        <translation>%1 : une fois</translation>
    </message>
    <message>
        <source>%1: %2 times</source>
        <translation>%1 : %2 fois</translation>
    </message>
    <message>
        <source>Major arcana</source>
        <translation>Arcanes majeurs</translation>
    </message>
    <message>
        <source>Wands</source>
        <translation>Bâtons</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Coupes</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Épées</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Deniers</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Inversées</translation>
    </message>
</context>
<context>
    <name>augurix::SettingsPanel</name>
    <message>
        <source>Please Enter Correct Date !</source>
        <translation>Veuillez saisir une date correcte !</translation>
    </message>
</context>
<context>
    <name>augurix::ShareChart</name>
    <message>
        <source>Shares of the cards</source>
        <translation>Parts des cartes</translation>
    </message>
    <message>
        <source>%1: %2 of %3, %4 %</source>
        <translation>%1 : %2 sur %3, %4 %</translation>
    </message>
    <message>
        <source>No cards in this span.</source>
        <translation>Aucune carte sur cette période.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>augurix::SupportScreen</name>
    <message>
        <source>Programs like this one can only be made and kept up with your support. The best support is to visit %1 often and join its forum discussions.</source>
        <translation>Des programmes comme celui-ci ne peuvent exister et vivre qu&apos;avec votre soutien. Le meilleur soutien est de visiter souvent %1 et de participer aux discussions de son forum.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and take part in its discussions and activities. Without your visits these programs cannot be kept up.</source>
        <translation>Visitez %1 régulièrement et participez à ses discussions et activités. Sans vos visites, ces programmes ne peuvent pas être maintenus.</translation>
    </message>
    <message>
        <source>%1 is a free online forum on every esoteric subject. To help develop and maintain this software, please visit it regularly.</source>
        <translation>%1 est un forum gratuit en ligne sur tous les sujets ésotériques. Pour aider à développer et maintenir ce logiciel, visitez-le régulièrement.</translation>
    </message>
    <message>
        <source>%1 needs your help: visit it regularly and join its discussions, and you help us keep up and develop more programs like this one.</source>
        <translation>%1 a besoin de vous : visitez-le régulièrement et participez à ses discussions, vous nous aiderez à maintenir et développer d&apos;autres programmes comme celui-ci.</translation>
    </message>
    <message>
        <source>Click here to visit %1 now</source>
        <translation>Visitez %1 maintenant</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
</TS>
